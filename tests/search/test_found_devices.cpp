// The duplicate filters of multicast discovery and the range sweep, fed
// their answers directly (no sockets), with many devices kept; and the keyed
// hash that their kept sets look devices up by.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommandParam.h"
#include "DeviceDiscoveryServiceImpl.h"
#include "DeviceRangeSearchThread.h"
#include "DeviceSearchResult.h"
#include "DeviceSummaryInfo.h"
#include "FoundDeviceSets.h"
#include "IDeviceDiscoveryListener.h"
#include "IDeviceSearcherListener.h"
#include "SimDeviceSummary.h"

namespace {

// ---- keyed hash ------------------------------------------------------------------

std::uint64_t sipOf(std::size_t length)
{
    // The reference key 00 01 .. 0f and the message 00 01 .. length-1.
    search::KeyedHasher hasher(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL);
    // The message bytes are 0, 1, ..., length - 1.
    std::vector<unsigned char> message(length);
    for (std::size_t i = 0; i < length; ++i)
        message[i] = static_cast<unsigned char>(i);
    hasher.add(message.data(), message.size());
    return hasher.finish();
}

TEST(KeyedHasher, GivesTheReferenceValuesOfSipHash24)
{
    // The lengths cover an empty message (0), a single partial block (1), and a full 8-byte block
    // followed by 7 trailing bytes (15).
    EXPECT_EQ(sipOf(0), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ(sipOf(1), 0x74f839c593dc67fdULL);
    EXPECT_EQ(sipOf(15), 0xa129ca6149be45e5ULL);
}

TEST(KeyedHasher, TheSameBytesGiveTheSameValueHoweverTheyAreCut)
{
    const std::string text = "DeviceId=DEV-0123456789abcdef;MAC=00:11:22:33:44:55;version V2.1.0";
    search::KeyedHasher whole;
    whole.add(text.data(), text.size());
    // The cuts of 1, 3, 7, 8, 9 and 20 bytes straddle 8-byte block boundaries, so add must carry
    // partial blocks across calls. whole.finish() is called on every pass, so it must not change
    // the hasher's result.
    for (std::size_t step : {1u, 3u, 7u, 8u, 9u, 20u}) {
        SCOPED_TRACE(step);
        search::KeyedHasher pieces;
        for (std::size_t at = 0; at < text.size(); at += step)
            pieces.add(text.data() + at, std::min(step, text.size() - at));
        EXPECT_EQ(pieces.finish(), whole.finish());
    }
    // Texts keep their boundaries: "ab" + "c" is not "a" + "bc".
    search::KeyedHasher first;
    // addText, unlike plain add, marks where each text ends. Splitting the same characters at a
    // different point therefore gives a different value.
    first.addText("ab");
    first.addText("c");
    search::KeyedHasher second;
    second.addText("a");
    second.addText("bc");
    EXPECT_NE(first.finish(), second.finish());
}

// ---- discovery -------------------------------------------------------------------

class Reports : public IDeviceDiscoveryListener
{
public:
    // Only ids are recorded, in report order, which is enough to count reports and check their
    // order.
    void onDeviceDiscovered(const DeviceSummaryInfo& info) override { ids.push_back(info.getDeviceId()); }
    std::vector<std::string> ids;
};

// Sets every field that fieldChanges varies. The IP's last octet cycles through 1 to 250, so among
// 20000 devices the id and SN differ while IPs repeat.
DeviceSummaryInfo summary(int n)
{
    DeviceSummaryInfo s;
    s.setDeviceId("DEV-" + std::to_string(n));
    s.setDeviceType(1);
    s.setDeviceName("camera");
    s.setDeviceIP("10.0.0." + std::to_string(n % 250 + 1));
    s.setDevicePort(30001);
    s.setMACAddr("00:11:22:33:44:55");
    s.setManufacturerName("Maker");
    s.setManufacturerId("7");
    s.setProductModel("IPC-1");
    s.setSN("SN" + std::to_string(n));
    s.setSoftWareInfo("V2.1.0");
    s.setHardWareInfo("HW1.0");
    return s;
}

// Wraps one summary as the only body element of an SDK command parameter, the shape handleCommand
// takes.
SafePointer<CommandParam> answerOf(const DeviceSummaryInfo& s)
{
    auto* param = new SDKCommandParam;
    SafePointer<CommandParam> command(param);
    param->getBodyList().push_back(SafePointer<BaseDomain>(new DeviceSummaryInfo(s)));
    return command;
}

// Each field of a summary changed on its own.
const std::vector<std::pair<const char*, std::function<void(DeviceSummaryInfo&)>>>& fieldChanges()
{
    // Each entry names one field and changes only that field, so every field can be shown to take
    // part in what counts as the same content.
    static const std::vector<std::pair<const char*, std::function<void(DeviceSummaryInfo&)>>> changes = {
        {"DeviceType", [](DeviceSummaryInfo& s) { s.setDeviceType(2); }},
        {"DeviceName", [](DeviceSummaryInfo& s) { s.setDeviceName("renamed"); }},
        {"DeviceIP", [](DeviceSummaryInfo& s) { s.setDeviceIP("10.9.9.9"); }},
        {"DevicePort", [](DeviceSummaryInfo& s) { s.setDevicePort(30002); }},
        {"MACAddr", [](DeviceSummaryInfo& s) { s.setMACAddr("00:11:22:33:44:56"); }},
        {"ManufacturerName", [](DeviceSummaryInfo& s) { s.setManufacturerName("Other"); }},
        {"ManufacturerId", [](DeviceSummaryInfo& s) { s.setManufacturerId("8"); }},
        {"ProductModel", [](DeviceSummaryInfo& s) { s.setProductModel("IPC-2"); }},
        {"SN", [](DeviceSummaryInfo& s) { s.setSN("SN-x"); }},
        {"SoftWareInfo", [](DeviceSummaryInfo& s) { s.setSoftWareInfo("V2.2.0"); }},
        {"HardWareInfo", [](DeviceSummaryInfo& s) { s.setHardWareInfo("HW2.0"); }},
    };
    return changes;
}

struct DiscoveryFilter : ::testing::Test
{
    // The service holds the sink through a SafePointer; the fixture keeps the raw pointer only to
    // read the ids.
    DiscoveryFilter() : reports(new Reports)
    {
        service.setListener(SafePointer<IDeviceDiscoveryListener>(reports));
        service.setFilterFlag(true);
    }
    // Returns handleCommand's result; the tests expect 0 for an accepted answer.
    int answer(const DeviceSummaryInfo& s) { return service.handleCommand(answerOf(s)); }

    Reports* reports;
    DeviceDiscoveryServiceImpl service;
};

TEST_F(DiscoveryFilter, EachDistinctContentIsReportedOnceAmongManyKept)
{
    constexpr int kDevices = 20000;
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < kDevices; ++n)
            ASSERT_EQ(answer(summary(n)), 0);
    ASSERT_EQ(reports->ids.size(), static_cast<std::size_t>(kDevices));
    for (int n = 0; n < kDevices; n += 997)
        EXPECT_EQ(reports->ids[static_cast<std::size_t>(n)], "DEV-" + std::to_string(n));
    // handledCount counts every answer, duplicates included: 2 × 20000.
    EXPECT_EQ(service.handledCount(), 2 * kDevices);
}

TEST_F(DiscoveryFilter, AChangeInAnyFieldIsReportedAgainAndEveryContentStaysKept)
{
    const DeviceSummaryInfo original = summary(42);
    ASSERT_EQ(answer(original), 0);
    std::size_t expected = 1;
    // Each changed content is reported once. Afterwards both it and the original are duplicates,
    // so every content of an id stays kept rather than only the latest.
    for (const auto& [field, change] : fieldChanges()) {
        SCOPED_TRACE(field);
        DeviceSummaryInfo changed = original;
        change(changed);
        answer(changed);
        EXPECT_EQ(reports->ids.size(), ++expected);
        // The changed content and the original both stay kept.
        answer(changed);
        answer(original);
        EXPECT_EQ(reports->ids.size(), expected);
    }
    // The device ID itself: another device.
    answer(summary(43));
    // The same content under a different id is a new device and is reported.
    EXPECT_EQ(reports->ids.size(), ++expected);

    // Stop forgets what was kept.
    service.stop();
    answer(original);
    // After stop() the original is no longer kept, so it is reported again.
    EXPECT_EQ(reports->ids.size(), ++expected);
}

TEST_F(DiscoveryFilter, WithoutTheFilterEveryAnswerIsReportedAndNothingKept)
{
    service.setFilterFlag(false);
    for (int i = 0; i < 3; ++i)
        answer(summary(7));
    EXPECT_EQ(reports->ids.size(), 3u);
    // Nothing was kept meanwhile: with the filter on, the device is new.
    service.setFilterFlag(true);
    // Nothing was kept while the filter was off, so the first answer is reported and the repeat is
    // suppressed, making 4 reports in all.
    answer(summary(7));
    answer(summary(7));
    EXPECT_EQ(reports->ids.size(), 4u);
}

// ---- range sweep -----------------------------------------------------------------

class SweepReports : public IDeviceSearcherListener
{
public:
    // Keeps each result and returns 0.
    int onDeviceSearched(const DeviceSearchResult& result) override
    {
        results.push_back(result);
        return 0;
    }
    std::vector<DeviceSearchResult> results;
};

struct SweepFilter : ::testing::Test
{
    SweepFilter()
    {
        sweep.setListener(&reports);
        sweep.setFilterFlag(true);
    }
    // Encodes a simulated range-search reply for the summary and passes its bytes to handleAnswer,
    // with the sender's address defaulting to 127.0.0.9.
    void answer(const sim::SimDeviceSummary& s, const char* from = "127.0.0.9")
    {
        const sim::Bytes bytes = sim::summaryAnswer(sim::kCmdRangeSearchReply, 1, 0, s);
        sweep.handleAnswer(bytes.data(), bytes.size(), from);
    }
    // Sets only the id; every other field keeps the SimDeviceSummary default.
    static sim::SimDeviceSummary device(int n)
    {
        sim::SimDeviceSummary s;
        s.deviceId = "SWEEP-" + std::to_string(n);
        return s;
    }

    SweepReports reports;
    DeviceRangeSearchThread sweep;
};

TEST_F(SweepFilter, OneResultPerIdIsKeptAndOnlyItsLatestCountsAsSeen)
{
    constexpr int kDevices = 5000;
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < kDevices; ++n)
            answer(device(n));
    // Five thousand ids heard twice give exactly one result each.
    ASSERT_EQ(reports.results.size(), static_cast<std::size_t>(kDevices));

    // A new software version: reported again, and it replaces the kept
    // result of its ID, so the old one is new once more.
    sim::SimDeviceSummary updated = device(17);
    updated.softwareVersion = "V9.9.9";
    // The replacement is reported once, and its repeat is a duplicate.
    answer(updated);
    answer(updated);
    EXPECT_EQ(reports.results.size(), kDevices + 1u);
    EXPECT_EQ(reports.results.back().version.getSoftwareVer(), "V9.9.9");
    answer(device(17));
    // Only the latest result per id is kept, so the original content of id 17 counts as unseen
    // again.
    EXPECT_EQ(reports.results.size(), kDevices + 2u);

    // The same answer from another address is another result.
    answer(device(18), "127.0.0.10");
    EXPECT_EQ(reports.results.size(), kDevices + 3u);
    // The reported address is the sender's, not any address carried in the summary.
    EXPECT_EQ(reports.results.back().deviceIP, "127.0.0.10");
    // Fields the result does not carry change nothing.
    sim::SimDeviceSummary renamed = device(19);
    renamed.deviceName = "renamed";
    answer(renamed);
    EXPECT_EQ(reports.results.size(), kDevices + 3u);

    // Stop forgets what was kept.
    sweep.stop();
    answer(device(19));
    // After stop() nothing is kept, so a summary reported before counts as new.
    EXPECT_EQ(reports.results.size(), kDevices + 4u);
}

} // namespace

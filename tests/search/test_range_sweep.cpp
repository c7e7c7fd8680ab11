// The unicast range sweep against simulated devices on loopback addresses
// (127.0.0.0/8): every device listens on an address of its own, and the
// sweep must report each one with the address its answer came from.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceRangeSearchThread.h"
#include "DeviceRangeSearcher.h"
#include "DeviceSearchResult.h"
#include "IDeviceSearcherListener.h"
#include "NetNamespace.h"
#include "SimDeviceSummary.h"
#include "SimSweepResponder.h"

namespace {

class Results : public IDeviceSearcherListener
{
public:
    int onDeviceSearched(const DeviceSearchResult& result) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_results.push_back(result);
        return 0;
    }
    std::vector<DeviceSearchResult> all()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_results;
    }
    std::vector<std::string> ids()
    {
        std::vector<std::string> out;
        for (const auto& r : all())
            out.push_back(r.deviceId);
        return out;
    }

private:
    std::mutex m_mutex;
    std::vector<DeviceSearchResult> m_results;
};

// Loopback addresses of this test process: 127.<a>.<b>.<host>, where a and
// b come from the process id, so parallel test programs use other ones.
std::string hostAddress(int host)
{
    const unsigned pid = static_cast<unsigned>(::getpid());
    return "127." + std::to_string(100 + (pid >> 8) % 100) + "." + std::to_string(pid & 0xff) + "."
           + std::to_string(host);
}

sim::SimDeviceSummary device(const std::string& id)
{
    sim::SimDeviceSummary s;
    s.deviceId = id;
    s.deviceType = 2;
    s.deviceIp = "10.0.0.9";      // what the device claims; the sweep uses the source address
    s.devicePort = 999;
    s.productModel = "MODEL-" + id;
    s.softwareVersion = "V1.2." + id;
    s.hardwareVersion = "HW-" + id;
    return s;
}

// Waits for a sweep that ends by itself (a generous bound, not a measure).
bool waitEnded(DeviceRangeSearcher& searcher, int timeoutMs = 60000)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (searcher.impl()->isRunning()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Runs in a child process: sweeps 30 addresses with room for about four
// sockets and exits with 0 when the two devices were found and the targets
// without socket were skipped.
void sweepWithFewDescriptors(std::uint16_t port, const std::string& first, const std::string& last)
{
    DeviceRangeSearcher searcher;
    Results seen;
    searcher.setListener(&seen);
    searcher.setPort(port);
    searcher.addIPRange(first.c_str(), last.c_str());
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(sim::openDescriptorCount() + 4);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    searcher.start();
    waitEnded(searcher);
    const int skipped = searcher.impl()->skippedTargetCount();
    const bool ok = seen.ids() == std::vector<std::string>{"1", "2"} && skipped > 0 && skipped < 30;
    std::_Exit(ok ? 0 : 1);
}

class RangeSweep : public ::testing::Test
{
protected:
    // Devices at hosts 1..n of this process's loopback block.
    void addDevices(int n, const sim::SimSweepBehaviour& behaviour = sim::SimSweepBehaviour())
    {
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(devices.addDevice(hostAddress(i), 0, device(std::to_string(i)), behaviour));
    }

    void prepare(DeviceRangeSearcher& searcher, int firstHost, int lastHost)
    {
        searcher.setListener(&results);
        searcher.setPort(devices.port());
        ASSERT_TRUE(searcher.addIPRange(hostAddress(firstHost).c_str(), hostAddress(lastHost).c_str()));
    }

    sim::SimSweepResponder devices;
    Results results;
};

TEST_F(RangeSweep, ReportsEveryDeviceWithTheAddressItAnsweredFrom)
{
    addDevices(3);
    ASSERT_TRUE(devices.start());
    DeviceRangeSearcher searcher;
    prepare(searcher, 1, 3);
    ASSERT_EQ(searcher.start(), 0);
    ASSERT_TRUE(waitEnded(searcher));

    auto found = results.all();
    ASSERT_EQ(found.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const auto& r = found[static_cast<std::size_t>(i - 1)];
        const std::string id = std::to_string(i);
        EXPECT_EQ(r.deviceId, id);
        EXPECT_EQ(r.deviceType, 2);
        EXPECT_EQ(r.deviceIP, hostAddress(i));
        EXPECT_EQ(r.devicePort, devices.port());
        EXPECT_EQ(r.webPort, 0);
        EXPECT_EQ(r.version.getHardwareVer(), "HW-" + id);
        EXPECT_EQ(r.version.getSoftwareVer(), "V1.2." + id);
        EXPECT_EQ(r.productModel, "MODEL-" + id);
        EXPECT_EQ(r.reserve1 + r.reserve2 + r.reserve3, "");
    }
    // One request per address, all of one batch: the same sequence number.
    const auto first = devices.requests(0);
    ASSERT_EQ(first.size(), 1u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto heads = devices.requests(i);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].commandId, 30541);
        EXPECT_EQ(heads[0].sessionId, 0);
        EXPECT_EQ(heads[0].bodyType, 1);
        EXPECT_EQ(heads[0].flagByteA, 0);
        EXPECT_EQ(heads[0].flagByteB, 0);
        EXPECT_EQ(heads[0].sequence, first[0].sequence);
    }
}

TEST_F(RangeSweep, FilterReportsARepeatOnceAndAChangeAgain)
{
    sim::SimSweepBehaviour changing;
    changing.variants = {device("B"), device("B")};
    changing.variants[1].softwareVersion = "V9";
    ASSERT_TRUE(devices.addDevice(hostAddress(1), 0, device("A")));
    ASSERT_TRUE(devices.addDevice(hostAddress(2), 0, device("B"), changing));
    ASSERT_TRUE(devices.start());

    struct Case
    {
        bool filter;
        std::vector<std::string> ids;
    };
    // Three passes: A answers the same each time; B answers V1.2.B, V9, V1.2.B.
    const Case cases[] = {{true, {"A", "B", "B", "B"}}, {false, {"A", "B", "A", "B", "A", "B"}}};
    for (const auto& c : cases) {
        Results seen;
        DeviceRangeSearcher searcher;
        searcher.setListener(&seen);
        searcher.setPort(devices.port());
        searcher.setFilterFlag(c.filter);
        searcher.setRepeatCount(3);
        ASSERT_TRUE(searcher.addIPRange(hostAddress(1).c_str(), hostAddress(2).c_str()));
        const std::size_t before = devices.requestCount(1);
        ASSERT_EQ(searcher.start(), 0);
        ASSERT_TRUE(waitEnded(searcher));
        EXPECT_EQ(seen.ids(), c.ids) << "filter " << c.filter;
        EXPECT_EQ(devices.requestCount(1) - before, 3u);
        EXPECT_EQ(searcher.impl()->passCount(), 3);
    }
}

TEST_F(RangeSweep, DatagramsThatAreNoDeviceAnswerAreDroppedAmongGoodOnes)
{
    sim::SimSweepBehaviour garbage;
    garbage.answerCount = 0;
    garbage.before = {sim::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'm', 'e', 's', 's', 'a', 'g', 'e'}};
    sim::SimSweepBehaviour wrongCommand;
    wrongCommand.answerCommand = 30540;
    sim::SimSweepBehaviour noDevice;
    noDevice.answerCount = 0;
    sim::CommandHead head;
    head.commandId = 30542;
    sim::XmlElement result("Result");
    result.set("Code", 0);
    noDevice.before = {sim::writeCommandMessage(head, sim::writeXmlBody({result}))};
    sim::SimSweepBehaviour oversized;
    oversized.answerCount = 0;
    oversized.before = {sim::summaryAnswer(30542, 0, 0, device("big"))};
    oversized.before[0].resize(6000, ' ');

    ASSERT_TRUE(devices.addDevice(hostAddress(1), 0, device("bad"), garbage));
    ASSERT_TRUE(devices.addDevice(hostAddress(2), 0, device("good1")));
    ASSERT_TRUE(devices.addDevice(hostAddress(3), 0, device("wrong"), wrongCommand));
    ASSERT_TRUE(devices.addDevice(hostAddress(4), 0, device("none"), noDevice));
    ASSERT_TRUE(devices.addDevice(hostAddress(5), 0, device("big"), oversized));
    ASSERT_TRUE(devices.addDevice(hostAddress(6), 0, device("good2")));
    ASSERT_TRUE(devices.start());

    DeviceRangeSearcher searcher;
    prepare(searcher, 1, 6);
    ASSERT_EQ(searcher.start(), 0);
    ASSERT_TRUE(waitEnded(searcher));
    EXPECT_EQ(results.ids(), (std::vector<std::string>{"good1", "good2"}));
    EXPECT_EQ(searcher.impl()->droppedCount(), 4);
}

TEST_F(RangeSweep, RangesThatAreNotAddressesOrRunBackwardsAreRefused)
{
    DeviceRangeSearcher searcher;
    struct Case
    {
        const char* begin;
        const char* end;
    };
    const Case refused[] = {{"192.168.1.10", "192.168.1.5"}, {"camera", "192.168.1.5"},
                            {"192.168.1.1", "192.168.1.256"}, {"", "192.168.1.5"},
                            {"192.168.1.1", nullptr},         {nullptr, "192.168.1.1"}};
    for (const auto& c : refused)
        EXPECT_FALSE(searcher.addIPRange(c.begin, c.end)) << (c.begin ? c.begin : "null");
    EXPECT_TRUE(searcher.impl()->targets().empty());
    EXPECT_TRUE(searcher.addIPRange("192.168.1.5", "192.168.1.5"));
    EXPECT_EQ(searcher.impl()->targets().size(), 1u);
    searcher.clearIPRanges();
    EXPECT_TRUE(searcher.impl()->targets().empty());

    // Without targets the sweep ends by itself and can start again.
    EXPECT_EQ(searcher.start(), 0);
    ASSERT_TRUE(waitEnded(searcher));
    EXPECT_EQ(searcher.start(), 0);
    ASSERT_TRUE(waitEnded(searcher));
    EXPECT_EQ(searcher.impl()->passCount(), 0);
}

TEST_F(RangeSweep, StartWhileRunningIsRefusedAndStopEndsAnEndlessSweep)
{
    addDevices(2);
    ASSERT_TRUE(devices.start());
    const int descriptors = sim::openDescriptorCount();
    DeviceRangeSearcher searcher;
    prepare(searcher, 1, 40);   // 38 silent addresses keep each batch open
    searcher.setRepeatCount(-1);
    ASSERT_EQ(searcher.start(), 0);
    EXPECT_EQ(searcher.start(), -11);
    // Stop in the middle of a batch: once both devices were asked.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (devices.requestCount(1) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(devices.requestCount(1), 0u);
    searcher.stop();
    EXPECT_FALSE(searcher.impl()->isRunning());
    // The batch's sockets are closed with it.
    EXPECT_EQ(sim::openDescriptorCount(), descriptors);
}

TEST_F(RangeSweep, ARangeOfAThousandAddressesGoesInBatchesOf400)
{
    // Devices on the first and last address of each batch: .1 / .400 /
    // .401 / .800 / .801 / .1000 of a block of 1000 (the silent addresses
    // between them make each batch wait its full collection time).
    const int hosts[] = {1, 400, 401, 800, 801, 1000};
    const unsigned pid = static_cast<unsigned>(::getpid());
    const std::string prefix = "127." + std::to_string(200 + pid % 50) + ".";
    auto address = [&](int n) {
        return prefix + std::to_string((n - 1) / 250) + "." + std::to_string((n - 1) % 250 + 1);
    };
    for (int h : hosts)
        ASSERT_TRUE(devices.addDevice(address(h), 0, device(std::to_string(h))));
    ASSERT_TRUE(devices.start());
    DeviceRangeSearcher searcher;
    searcher.setListener(&results);
    searcher.setPort(devices.port());
    // 1000 addresses, given as four ranges that follow one another.
    for (int block = 0; block < 4; ++block)
        ASSERT_TRUE(searcher.addIPRange(address(block * 250 + 1).c_str(), address(block * 250 + 250).c_str()));
    ASSERT_EQ(searcher.impl()->targets().size(), 1000u);
    ASSERT_EQ(searcher.start(), 0);
    ASSERT_TRUE(waitEnded(searcher));
    EXPECT_EQ(results.all().size(), 6u);
    std::vector<std::uint16_t> sequences;
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(devices.requests(i).size(), 1u);
        sequences.push_back(devices.requests(i)[0].sequence);
    }
    EXPECT_EQ(sequences[0], sequences[1]);
    EXPECT_EQ(sequences[2], sequences[3]);
    EXPECT_EQ(sequences[4], sequences[5]);
    EXPECT_NE(sequences[1], sequences[2]);
    EXPECT_NE(sequences[3], sequences[4]);
}

TEST_F(RangeSweep, ATargetWithoutSocketIsSkippedAloneNotItsBatch)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer runtime opens a pipe for some of its own checks, which a
    // process without free descriptors cannot do.
    GTEST_SKIP() << "needs a process without free descriptors, which the sanitizer runtime cannot run in";
#endif
    addDevices(2);
    ASSERT_TRUE(devices.start());
    // In a child process whose descriptor limit leaves room for about four
    // sockets: the first targets get theirs (the devices are found), the
    // rest are skipped one by one.
    // The child runs this test afresh up to here (its own devices, on the
    // addresses of its own process id), so no thread is forked.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string first = hostAddress(1);
    const std::string last = hostAddress(30);
    EXPECT_EXIT(sweepWithFewDescriptors(devices.port(), first, last), ::testing::ExitedWithCode(0), "");
}

} // namespace

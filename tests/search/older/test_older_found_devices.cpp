// The older-protocol listener's duplicate filter, fed decoded announcements
// directly (no sockets), with many devices kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceAccessParam.h"
#include "DeviceMulticastRecvThread.h"
#include "DeviceSummaryInfo.h"
#include "HostNetwork.h"
#include "IDeviceDiscoveryListener.h"

namespace {

// Keeps every reported summary in arrival order, so a test can count the reports and read back any
// one of them by position.
class Reports : public IDeviceDiscoveryListener
{
public:
    void onDeviceDiscovered(const DeviceSummaryInfo& info) override { reported.push_back(info); }
    std::vector<DeviceSummaryInfo> reported;
};

// Gives each n its own id, while the address's last octet cycles through 1 to 250 and its third
// octet is n / 250 % 250; for example, n = 251 gives 192.168.1.2. MAC and software version are the
// same for every n, so across many n the id is what keeps devices apart.
DeviceSummaryInfo announcement(int n)
{
    DeviceSummaryInfo s;
    s.setDeviceId("OLD-" + std::to_string(n));
    s.setDeviceIP("192.168." + std::to_string(n / 250 % 250) + "." + std::to_string(n % 250 + 1));
    s.setMACAddr("00:11:22:33:44:55");
    s.setSoftWareInfo("V1.0");
    return s;
}

struct OlderFilter : ::testing::Test
{
    // The report sink is set before anything is heard. The filter is switched on here, so each
    // test sees duplicates suppressed unless it turns the filter off itself.
    OlderFilter()
    {
        listener.setDeviceSearcherListener(&reports);
        listener.setDeviceFilterFlag(true);
    }
    // Passes a decoded summary straight to the command handler with a default access parameter and
    // host network, so no socket is opened.
    void hear(const DeviceSummaryInfo& s) { listener.handleCommand(access, s, network); }
    std::size_t count() const { return reports.reported.size(); }

    Reports reports;
    DeviceMulticastRecvThread listener;
    DeviceAccessParam access;
    HostNetwork network;
};

TEST_F(OlderFilter, EachDeviceIsReportedOnceAmongManyKept)
{
    // Twenty thousand ids are heard twice, and the second round must add no reports. Checking
    // every 997th report shows the reports keep the order in which devices were first heard.
    constexpr int kDevices = 20000;
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < kDevices; ++n)
            hear(announcement(n));
    ASSERT_EQ(count(), static_cast<std::size_t>(kDevices));
    for (int n = 0; n < kDevices; n += 997)
        EXPECT_EQ(reports.reported[static_cast<std::size_t>(n)].getDeviceId(), "OLD-" + std::to_string(n));
}

TEST_F(OlderFilter, AChangeIsReportedAgainAndOnlyTheLatestOfAnIdStaysKept)
{
    const DeviceSummaryInfo first = announcement(5);
    hear(first);
    hear(first);
    EXPECT_EQ(count(), 1u);

    DeviceSummaryInfo newer = first;
    newer.setSoftWareInfo("V2.0");
    hear(newer);
    hear(newer);
    EXPECT_EQ(count(), 2u);
    // The replacement content is reported with its own fields, not the kept ones.
    EXPECT_EQ(reports.reported.back().getSoftWareInfo(), "V2.0");

    // The older content was replaced: heard again, it is new again.
    hear(first);
    EXPECT_EQ(count(), 3u);
    hear(newer);
    EXPECT_EQ(count(), 4u);

    // Ids are compared exactly: another case is another device.
    DeviceSummaryInfo otherCase = first;
    otherCase.setDeviceId("old-5");
    hear(otherCase);
    EXPECT_EQ(count(), 5u);

    // Stop forgets what was kept.
    listener.stop();
    // After stop() the kept set is empty, so content reported just before counts as new again.
    hear(newer);
    EXPECT_EQ(count(), 6u);
}

TEST_F(OlderFilter, ADeviceOutsideTheRangesIsKeptUnreported)
{
    ASSERT_TRUE(listener.addSearchDeviceIPRange("192.168.1.1", "192.168.1.20"));
    DeviceSummaryInfo outside = announcement(1);
    outside.setDeviceIP("192.168.1.30");
    hear(outside);
    EXPECT_EQ(count(), 0u);

    // Kept all the same: its next announcement, now inside, is a change.
    DeviceSummaryInfo inside = outside;
    inside.setDeviceIP("192.168.1.10");
    // The id matches the kept summary but the address differs, so the first hearing is reported as
    // a change and the second is a duplicate.
    hear(inside);
    hear(inside);
    EXPECT_EQ(count(), 1u);
}

TEST_F(OlderFilter, WithoutTheFilterEveryAnnouncementIsReported)
{
    // With the filter off, each of the three identical announcements reaches the sink.
    listener.setDeviceFilterFlag(false);
    for (int i = 0; i < 3; ++i)
        hear(announcement(9));
    EXPECT_EQ(count(), 3u);
}

} // namespace

// Live-view layouts with their windows and channels, the layout played last,
// monitor numbers and window modes.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "LastPlayLayout.h"
#include "LayoutWindow.h"
#include "LiveVideoChannel.h"
#include "LiveVideoLayout.h"
#include "MonitorID.h"
#include "RecordTestSupport.h"
#include "WindowModeInfo.h"

using namespace rt;

namespace {
// Builds a channel from a device id and a channel number.
LiveVideoChannel channel(const char* device, int32_t id)
{
    LiveVideoChannel c;
    c.setDeviceID(device);
    c.setChannelID(id);
    return c;
}

// Builds a window from its id and the channels it shows, kept in the given order.
LayoutWindow window(int32_t id, std::vector<LiveVideoChannel> channels)
{
    LayoutWindow w;
    w.setWinId(id);
    w.setLiveVideoChannelList(channels);
    return w;
}
} // namespace

TEST(Layouts, EdgeCases)
{
    // A default layout writes all six attributes, with empty names and zeros, and an empty
    // LayoutWindowList.
    runWriteCases<LiveVideoLayout>({
        {"no windows: one empty LayoutWindowList", [] { return LiveVideoLayout(); },
         "<LiveVideoLayout LayoutName=\"\" UserName=\"\" AccessControlType=\"0\" LayoutMode=\"0\" "
         "LayoutWindowNum=\"0\" CycleScanInterval=\"0\">\n"
         "\t<LayoutWindowList />\n"
         "</LiveVideoLayout>\n"},
        {"a window with no channels: one empty LiveVideoChannelList",
         [] {
             LiveVideoLayout l;
             l.setLayoutName("4 split");
             l.setCycleScanInterval(-5);
             // One window is set, yet LayoutWindowNum is still written as 0, so the count is not
             // derived from the list. The negative interval -5 is written as it is.
             l.setLayoutWindowList({window(3, {})});
             return l;
         },
         "<LiveVideoLayout LayoutName=\"4 split\" UserName=\"\" AccessControlType=\"0\" LayoutMode=\"0\" "
         "LayoutWindowNum=\"0\" CycleScanInterval=\"-5\">\n"
         "\t<LayoutWindowList>\n"
         "\t\t<LayoutWindow WinId=\"3\">\n"
         "\t\t\t<LiveVideoChannelList />\n"
         "\t\t</LayoutWindow>\n"
         "\t</LayoutWindowList>\n"
         "</LiveVideoLayout>\n"},
    });
    runWriteCases<MonitorID>({
        {"the element MonitorID bears the attribute MonitorID",
         [] {
             // The record's tag and its one attribute share the name MonitorID.
             MonitorID m;
             m.setMonitorID(7);
             return m;
         },
         "<MonitorID MonitorID=\"7\" />\n"},
    });

    // Every read starts from a name, a user, mode 9 and two windows, the first holding one
    // channel, so each reset and each replacement can be seen.
    const auto holds = [](LiveVideoLayout& l) {
        l.setLayoutName("old");
        l.setUserName("admin");
        l.setLayoutMode(9);
        l.setLayoutWindowList({window(1, {channel("d", 1)}), window(2, {})});
    };
    runReadCases<LiveVideoLayout>({
        {"no LayoutWindowList: no windows; missing attributes reset", holds,
         "<LiveVideoLayout LayoutName=\"new\" LayoutWindowNum=\"4\" />", true,
         [](const LiveVideoLayout& l) {
             // LayoutWindowNum reads 4 although no window is read. UserName and LayoutMode are
             // absent, so they reset from "admin" and 9.
             EXPECT_EQ(l.getLayoutName(), "new");
             EXPECT_EQ(l.getUserName(), "");
             EXPECT_EQ(l.getLayoutMode(), 0);
             EXPECT_EQ(l.getLayoutWindowNum(), 4);
             EXPECT_TRUE(l.getLayoutWindowList().empty());
         }},
        {"windows replace the old ones, read whatever their tag", holds,
         "<LiveVideoLayout><LayoutWindowList><W WinId=\"5\"><LiveVideoChannelList>"
         "<LiveVideoChannel DeviceID=\"cam\" ChannelID=\"12ab\" /><X DeviceId=\"other\" ChannelID=\"a12\" />"
         "</LiveVideoChannelList></W><LayoutWindow WinId=\"6\" /></LayoutWindowList></LiveVideoLayout>",
         true,
         [](const LiveVideoLayout& l) {
             ASSERT_EQ(l.getLayoutWindowList().size(), 2u);
             const LayoutWindow& first = l.getLayoutWindowList()[0];
             EXPECT_EQ(first.getWinId(), 5);
             ASSERT_EQ(first.getLiveVideoChannelList().size(), 2u);
             EXPECT_EQ(first.getLiveVideoChannelList()[0].getDeviceID(), "cam");
             // Only the leading digits of "12ab" are taken, giving 12.
             EXPECT_EQ(first.getLiveVideoChannelList()[0].getChannelID(), 12);
             // "DeviceId" is not "DeviceID"; a number must lead.
             EXPECT_EQ(first.getLiveVideoChannelList()[1].getDeviceID(), "");
             EXPECT_EQ(first.getLiveVideoChannelList()[1].getChannelID(), 0);
             // The second window has no channel list of its own, so it ends with no channels
             // rather than any left from the setup.
             EXPECT_TRUE(l.getLayoutWindowList()[1].getLiveVideoChannelList().empty());
         }},
    });
    runReadCases<LastPlayLayout>({
        {"both attributes", {}, "<LastPlayLayout LayoutName=\"night\" AccessType=\"2\" />", true,
         [](const LastPlayLayout& l) {
             EXPECT_EQ(l.getLayoutName(), "night");
             EXPECT_EQ(l.getAccessType(), 2);
         }},
    });
    runReadCases<WindowModeInfo>({
        {"a missing mode resets to 0", [](WindowModeInfo& w) { w.setWindowMode(4); }, "<WindowModeInfo />", true,
         [](const WindowModeInfo& w) { EXPECT_EQ(w.getWindowMode(), 0); }},
    });
}

TEST(Layouts, WindowCountTravelsApartFromTheList)
{
    LiveVideoLayout l;
    // Four windows are claimed but only one is given; the round trip below keeps both values as
    // they were.
    l.setLayoutWindowNum(4);
    l.setLayoutWindowList({window(1, {channel("d1", 2), channel("d2", 3)})});
    LiveVideoLayout back;
    ASSERT_TRUE(readInto(written(l), back));
    EXPECT_EQ(back.getLayoutWindowNum(), 4);
    ASSERT_EQ(back.getLayoutWindowList().size(), 1u);
    EXPECT_EQ(back.getLayoutWindowList()[0].getLiveVideoChannelList()[1].getDeviceID(), "d2");
    // Writing the record that was read back prints the same text as writing the original.
    EXPECT_EQ(written(back), written(l));

    // Copies own their windows and channels; assignment keeps the type id.
    LiveVideoLayout copy(l);
    // The original's windows are dropped after the copy is made. The copy's single window shows
    // that it owns its windows.
    l.setLayoutWindowList({});
    EXPECT_EQ(copy.getLayoutWindowList().size(), 1u);
    EXPECT_EQ(copy.getDomainType(), 166);
    LayoutWindow w;
    w = copy.getLayoutWindowList()[0];
    // Assignment copies the window's fields but keeps LayoutWindow's own type number, 163.
    EXPECT_EQ(w.getDomainType(), 163);
    EXPECT_EQ(w.getLiveVideoChannelList().size(), 2u);
}

TEST(Layouts, VirtualOperations)
{
    Node node = newNode("X");
    // A LiveVideoLayout write given a LayoutWindow fails on the type check and adds nothing to X.
    EXPECT_FALSE(virtualWrite<LiveVideoLayout>(LayoutWindow(), node));
    EXPECT_EQ(print(node), "<X />\n");

    DomainVectorContainer<LiveVideoLayout> none;
    // An empty container still writes successfully and adds no child.
    EXPECT_TRUE(virtualWrite<LiveVideoLayout>(none, node));
    EXPECT_EQ(print(node), "<X />\n");

    DomainVectorContainer<LiveVideoLayout> two;
    // Two default layouts, with only the second named, so the read shows that order is kept.
    two.domainList().resize(2);
    two.domainList()[1].setLayoutName("b");
    Node list = newNode("LiveVideoLayoutList");
    ASSERT_TRUE(virtualWrite<LiveVideoLayout>(two, list));
    DomainVectorContainer<LiveVideoLayout> back;
    ASSERT_TRUE(virtualRead<LiveVideoLayout>(print(list), back));
    ASSERT_EQ(back.domainList().size(), 2u);
    EXPECT_EQ(back.domainList()[1].getLayoutName(), "b");

    // The list written by a holder of layouts, through the list form.
    std::vector<LiveVideoLayout> layouts;
    // The same node is read through the list form that a holder of layouts calls, giving the same
    // two records.
    EXPECT_TRUE(LiveVideoLayoutXml().parseList(list, layouts));
    EXPECT_EQ(layouts.size(), 2u);
    Node empty;
    // A default-constructed Node holds no element, so both list forms fail on it.
    EXPECT_FALSE(LiveVideoLayoutXml().parseList(empty, layouts));
    EXPECT_FALSE(LiveVideoLayoutXml().createList(layouts, empty));
}

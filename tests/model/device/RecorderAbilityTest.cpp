// NVRDeviceAbility: a recorder's limits and abilities, read with a printed
// line for each missing attribute and list.

#include <gtest/gtest.h>

#include <string>

#include "NVRDeviceAbility.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// An element with every attribute and the given children.
std::string recorderElement(const std::string& children, const char* interPhone = "true")
{
    // Every attribute has a fixed non-default value. Only InterPhoneFlag can vary, so a case can
    // test the flag without rewriting the element.
    return std::string("<NVRDeviceAbility MaxChannelNumber=\"16\" DiskNumber=\"8\" MaxDispatchNumber=\"4\" "
                       "MaxDecodeAbility=\"2\" MaxBitRate=\"8192\" MaxPlaybackChannelNumber=\"4\" "
                       "AlarmInDeviceNumber=\"16\" AlarmOutputDeviceNumber=\"4\" InterPhoneFlag=\"") +
           interPhone + "\" PlaybackSpeed=\"1/4,1/2,1,2,4\" RS232Number=\"1\" RS485Number=\"2\">" + children +
           "</NVRDeviceAbility>";
}

// The two lists that print when missing, present and empty.
const std::string kRecorderLists = "<MonitorAbilityList /><FileSystemAbilityList />";

// Builds a monitor type with its id and name. Both attributes are needed when reading: an item
// without MonitorID is refused.
MonitorTypeAbility recorderMonitorType(int32_t id, const char* name)
{
    MonitorTypeAbility m;
    m.setMonitorID(id);
    m.setMonitorName(name);
    return m;
}

// Gives three lists, WebAbility, NetworkAbility and two attributes non-default values. The read
// cases can then show which of them are reset, replaced or kept.
void recorderHolding(NVRDeviceAbility& r)
{
    MonitorAbility m;
    m.setMonitorId(3);
    r.setMonitorAbilityList({m, m});
    r.setFileSystemAbilityList({FileSystemAbility()});
    r.setMonitorTypeAbilityList({recorderMonitorType(1, "VGA")});
    WebAbility web;
    web.setMaxLoginNum(9);
    r.setWebAbility(web);
    NetworkAbility net;
    net.setNetworkCardNum(2);
    r.setNetworkAbility(net);
    r.setMaxBitRate(5);
    r.setPlaybackSpeed("1");
}
} // namespace

TEST(RecorderAbility, EdgeCases)
{
    // The default writes twelve attributes and eight children. The monitor type list is written
    // under the name MonitorTypeAbility, the same tag its items use.
    runWriteCases<NVRDeviceAbility>({
        {"default: twelve attributes and eight children", [] { return NVRDeviceAbility(); },
         "<NVRDeviceAbility MaxChannelNumber=\"0\" DiskNumber=\"0\" MaxDispatchNumber=\"0\" MaxDecodeAbility=\"0\" "
         "MaxBitRate=\"0\" MaxPlaybackChannelNumber=\"0\" AlarmInDeviceNumber=\"0\" AlarmOutputDeviceNumber=\"0\" "
         "InterPhoneFlag=\"false\" PlaybackSpeed=\"\" RS232Number=\"0\" RS485Number=\"0\">\n"
         "\t<MonitorAbilityList />\n"
         "\t<LayoutAbility>\n\t\t<LayoutModelList />\n\t</LayoutAbility>\n"
         "\t<DecodingAbility>\n\t\t<LayoutDecodingAbilityList />\n\t</DecodingAbility>\n"
         "\t<FileSystemAbilityList />\n"
         "\t<NetworkAbility NetworkCardNum=\"0\">\n\t\t<NetworkCardAbilityList />\n\t</NetworkAbility>\n"
         "\t<WebAbility MaxPlaybackChannelNum=\"0\" MaxLoginNum=\"0\">\n"
         "\t\t<LayoutAbility>\n\t\t\t<LayoutModelList />\n\t\t</LayoutAbility>\n\t</WebAbility>\n"
         "\t<PlaybackLayoutAbility>\n\t\t<LayoutModelList />\n\t</PlaybackLayoutAbility>\n"
         "\t<MonitorTypeAbility />\n"
         "</NVRDeviceAbility>\n"},
        {"monitor types: items named like their list element",
         [] {
             // One monitor type shows that its item element has the same tag as the list element
             // around it.
             NVRDeviceAbility r;
             r.setMonitorTypeAbilityList({recorderMonitorType(1, "HDMI")});
             return r;
         },
         "<NVRDeviceAbility MaxChannelNumber=\"0\" DiskNumber=\"0\" MaxDispatchNumber=\"0\" MaxDecodeAbility=\"0\" "
         "MaxBitRate=\"0\" MaxPlaybackChannelNumber=\"0\" AlarmInDeviceNumber=\"0\" AlarmOutputDeviceNumber=\"0\" "
         "InterPhoneFlag=\"false\" PlaybackSpeed=\"\" RS232Number=\"0\" RS485Number=\"0\">\n"
         "\t<MonitorAbilityList />\n"
         "\t<LayoutAbility>\n\t\t<LayoutModelList />\n\t</LayoutAbility>\n"
         "\t<DecodingAbility>\n\t\t<LayoutDecodingAbilityList />\n\t</DecodingAbility>\n"
         "\t<FileSystemAbilityList />\n"
         "\t<NetworkAbility NetworkCardNum=\"0\">\n\t\t<NetworkCardAbilityList />\n\t</NetworkAbility>\n"
         "\t<WebAbility MaxPlaybackChannelNum=\"0\" MaxLoginNum=\"0\">\n"
         "\t\t<LayoutAbility>\n\t\t\t<LayoutModelList />\n\t\t</LayoutAbility>\n\t</WebAbility>\n"
         "\t<PlaybackLayoutAbility>\n\t\t<LayoutModelList />\n\t</PlaybackLayoutAbility>\n"
         "\t<MonitorTypeAbility>\n\t\t<MonitorTypeAbility MonitorID=\"1\" MonitorName=\"HDMI\" />\n"
         "\t</MonitorTypeAbility>\n"
         "</NVRDeviceAbility>\n"},
    });

    // The lines come in read order: nine attributes, then two lines for each of the two named
    // lists (node lookup, then parse), then three more attributes, and last a single line for the
    // monitor types. None of these lines makes the read fail.
    const std::string emptyLines =
        "getProperty get MaxChannelNumber failed \n"
        "getProperty get DiskNumber failed \n"
        "getProperty get MaxDispatchNumber failed \n"
        "getProperty get MaxDecodeAbility failed \n"
        "getProperty get MaxBitRate failed \n"
        "getProperty get MaxPlaybackChannelNumber failed \n"
        "getProperty get AlarmInDeviceNumber failed \n"
        "getProperty get AlarmOutputDeviceNumber failed \n"
        "getProperty get InterPhoneFlag failed \n"
        "getConfigNode NODE_MONITOR_ABILITY_LIST failed\n"
        "parseDomainXmlNode objMonitorAbilityList failed\n"
        "getConfigNode NODE_FILE_SYSTEM_ABILITY_LIST failed\n"
        "parseDomainXmlNode objFileSystemAbilityList failed\n"
        "getProperty get PlaybackSpeed failed \n"
        "getProperty get RS232Number failed \n"
        "getProperty get RS485Number failed \n"
        "parseDomainXmlNode objMonitorTypeAbilityList failed\n";
    // Printed whenever the monitor type list cannot be read, whether its child is missing or one
    // of its items is refused.
    const std::string monitorTypesFailed = "parseDomainXmlNode objMonitorTypeAbilityList failed\n";
    runReadCases<NVRDeviceAbility>({
        {"empty element: values reset, lists emptied, single children kept", recorderHolding,
         "<NVRDeviceAbility />", true,
         [](const NVRDeviceAbility& r) {
             // Attributes fall back to 0, false and empty text, and all three lists are emptied.
             // WebAbility (9) and NetworkAbility (2) have no child in the text, so they keep their
             // held values.
             EXPECT_EQ(r.getMaxBitRate(), 0);
             EXPECT_FALSE(r.getInterPhoneFlag());
             EXPECT_EQ(r.getPlaybackSpeed(), "");
             EXPECT_TRUE(r.getMonitorAbilityList().empty());
             EXPECT_TRUE(r.getFileSystemAbilityList().empty());
             EXPECT_TRUE(r.getMonitorTypeAbilityList().empty());
             EXPECT_EQ(r.getWebAbility().getMaxLoginNum(), 9);
             EXPECT_EQ(r.getNetworkAbility().getNetworkCardNum(), 2);
         },
         emptyLines},
        {"every attribute and list present: nothing printed but the missing monitor types",
         recorderHolding, recorderElement(kRecorderLists + "<WebAbility MaxLoginNum=\"4\" />"), true,
         [](const NVRDeviceAbility& r) {
             // The empty list children replace the two held monitors with none. The WebAbility
             // child replaces MaxLoginNum 9 with 4. NetworkAbility is absent, so it keeps 2.
             EXPECT_EQ(r.getMaxChannelNumber(), 16);
             EXPECT_EQ(r.getAlarmOutputDeviceNumber(), 4);
             EXPECT_TRUE(r.getInterPhoneFlag());
             EXPECT_EQ(r.getPlaybackSpeed(), "1/4,1/2,1,2,4");
             EXPECT_EQ(r.getRS485Number(), 2);
             EXPECT_TRUE(r.getMonitorAbilityList().empty());
             EXPECT_EQ(r.getWebAbility().getMaxLoginNum(), 4);
             EXPECT_EQ(r.getNetworkAbility().getNetworkCardNum(), 2);
         },
         monitorTypesFailed},
        {"a refused monitor type stops its list; the read goes on", recorderHolding,
         recorderElement(kRecorderLists +
                         "<MonitorTypeAbility><MonitorTypeAbility MonitorID=\"1\" MonitorName=\"VGA\" />"
                         "<MonitorTypeAbility MonitorName=\"HDMI\" />"
                         "<MonitorTypeAbility MonitorID=\"3\" MonitorName=\"CVBS\" /></MonitorTypeAbility>"
                         "<PlaybackLayoutAbility><LayoutModelList><LayoutModel /></LayoutModelList>"
                         "</PlaybackLayoutAbility>"),
         true,
         [](const NVRDeviceAbility& r) {
             // The second item has no MonitorID. Reading the list stops there, so only VGA is kept
             // and CVBS is never read. The PlaybackLayoutAbility that follows is still read, with
             // its one layout model.
             ASSERT_EQ(r.getMonitorTypeAbilityList().size(), 1u);
             EXPECT_EQ(r.getMonitorTypeAbilityList()[0].getMonitorName(), "VGA");
             EXPECT_EQ(r.getPlaybackLayoutAbility().getLayoutModelList().size(), 1u);
         },
         "MonitorTypeAbilityXml::parseDomainXmlNode get MonitorID failed \n" + monitorTypesFailed},
        {"a child named MonitorTypeAbilityList is not the monitor types", recorderHolding,
         recorderElement(kRecorderLists + "<MonitorTypeAbilityList><MonitorTypeAbility MonitorID=\"2\" "
                                          "MonitorName=\"x\" /></MonitorTypeAbilityList>"),
         true, [](const NVRDeviceAbility& r) { EXPECT_TRUE(r.getMonitorTypeAbilityList().empty()); },
         monitorTypesFailed},
        {"monitor types and monitors read; InterPhoneFlag in capitals", recorderHolding,
         recorderElement("<MonitorAbilityList><MonitorAbility MonitorId=\"7\" /></MonitorAbilityList>"
                         "<FileSystemAbilityList /><MonitorTypeAbility><X MonitorID=\"4\" MonitorName=\"y\" />"
                         "</MonitorTypeAbility>",
                         "TRUE"),
         true,
         [](const NVRDeviceAbility& r) {
             // "TRUE" in capitals reads as true, and the item tag "X" is accepted. All lists are
             // present, so nothing is printed.
             EXPECT_TRUE(r.getInterPhoneFlag());
             ASSERT_EQ(r.getMonitorAbilityList().size(), 1u);
             EXPECT_EQ(r.getMonitorAbilityList()[0].getMonitorId(), 7);
             ASSERT_EQ(r.getMonitorTypeAbilityList().size(), 1u);
             EXPECT_EQ(r.getMonitorTypeAbilityList()[0].getMonitorID(), 4);
         }},
        {"InterPhoneFlag with other text: false, no line", recorderHolding,
         recorderElement(kRecorderLists + "<MonitorTypeAbility />", "on"), true,
         [](const NVRDeviceAbility& r) { EXPECT_FALSE(r.getInterPhoneFlag()); }},
    });
}

// Video output and display: output abilities, display settings with their
// devices, the two-output arrangement and virtual channel bindings.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "HeterlogousOutputParam.h"
#include "RecordTestSupport.h"
#include "VideoDisplayConfigure.h"
#include "VideoDisplayDeviceInfo.h"
#include "VideoOutAbility.h"
#include "VirtualChannelInfo.h"

using namespace rt;

namespace {
// Builds an output resolution; note that the height comes before the width, matching the attribute
// order.
VideoResolution outputResolution(int32_t height, int32_t width, const char* name)
{
    VideoResolution r;
    r.setVideoHeight(height);
    r.setVideoWidth(width);
    r.setResolutionName(name);
    return r;
}

// Builds a display device with a name and a description.
VideoDisplayDeviceInfo device(const char* name, const char* description)
{
    VideoDisplayDeviceInfo d;
    d.setDeviceName(name);
    d.setDescription(description);
    return d;
}

// The only message the two-output arrangement prints; every other failure of that type in these
// cases is silent.
const char* const kFlagMissing = "HeterlogousOutputParamXml::parseDomainXmlNode get MinorMonitorFlag failed \n";
const char* const kResolution = "<MajorResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />";
// The minor resolution element must be tagged exactly MinorResoletion; a MinorResolution element
// is not accepted, as one case below shows.
const char* const kMinorResolution = "<MinorResoletion VideoHeight=\"720\" VideoWidth=\"1280\" ResolutionName=\"\" />";
} // namespace

TEST(VideoOutputs, WrittenForms)
{
    // The attribute order is fixed, with VideoOutSwitchFlag last after the output flags. The
    // device list element is always written, even when empty.
    runWriteCases<VideoDisplayConfigure>({
        {"default: VideoOutSwitchFlag last, after the output flags", [] { return VideoDisplayConfigure(); },
         "<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"false\" CaptureId=\"0\" InputMode=\"0\" "
         "InterPolation=\"0\" DisplayVideoSystem=\"0\" HDMISupportFlag=\"false\" DigitaltoCVBSFlag=\"false\" "
         "VideoOutSwitchFlag=\"false\">\n"
         "\t<VideoDisplayDeviceInfoList />\n"
         "</VideoDisplayConfigure>\n"},
        {"values and two devices",
         [] {
             // InterPolation -1 is written signed, devices are written in list order, and an empty
             // Description is still written as an attribute.
             VideoDisplayConfigure c;
             c.setShowIpFlag(true);
             c.setCaptureId(2);
             c.setInterPolation(-1);
             c.setVideoOutSwitchFlag(true);
             c.setDigitaltoCVBSFlag(true);
             c.setVideoDisplayDeviceInfoList({device("HDMI", "main"), device("CVBS", "")});
             return c;
         },
         "<VideoDisplayConfigure SupportFlag=\"false\" ShowIpFlag=\"true\" CaptureId=\"2\" InputMode=\"0\" "
         "InterPolation=\"-1\" DisplayVideoSystem=\"0\" HDMISupportFlag=\"false\" DigitaltoCVBSFlag=\"true\" "
         "VideoOutSwitchFlag=\"true\">\n"
         "\t<VideoDisplayDeviceInfoList>\n"
         "\t\t<VideoDisplayDeviceInfo DeviceName=\"HDMI\" Description=\"main\" />\n"
         "\t\t<VideoDisplayDeviceInfo DeviceName=\"CVBS\" Description=\"\" />\n"
         "\t</VideoDisplayDeviceInfoList>\n"
         "</VideoDisplayConfigure>\n"},
    });
    // MinorMonitorFlag is the only attribute. The children always come in the order major
    // resolution, major list, minor resolution, minor list, with zeros and empty lists by default.
    runWriteCases<HeterlogousOutputParam>({
        {"default: both monitor lists empty", [] { return HeterlogousOutputParam(); },
         "<HeterlogousOutputParam MinorMonitorFlag=\"false\">\n"
         "\t<MajorResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
         "\t<MajorMonitorList />\n"
         "\t<MinorResoletion VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
         "\t<MinorMonitorList />\n"
         "</HeterlogousOutputParam>\n"},
        {"monitors in list order",
         [] {
             // Each monitor number becomes one element whose attribute has the same name as its
             // tag. The numbers are written in vector order, and a negative one is kept.
             HeterlogousOutputParam p;
             p.setMajorResolution(outputResolution(1080, 1920, "1080P"));
             p.setMajorMonitor({2, 1});
             p.setMinorMonitorFlag(true);
             p.setMinorResoletion(outputResolution(720, 1280, ""));
             p.setMinorMonitor({-3});
             return p;
         },
         "<HeterlogousOutputParam MinorMonitorFlag=\"true\">\n"
         "\t" + std::string(kResolution) + "\n"
         "\t<MajorMonitorList>\n"
         "\t\t<MajorMonitor MajorMonitor=\"2\" />\n"
         "\t\t<MajorMonitor MajorMonitor=\"1\" />\n"
         "\t</MajorMonitorList>\n"
         "\t" + kMinorResolution + "\n"
         "\t<MinorMonitorList>\n"
         "\t\t<MinorMonitor MinorMonitor=\"-3\" />\n"
         "\t</MinorMonitorList>\n"
         "</HeterlogousOutputParam>\n"},
    });
}

TEST(VideoOutputs, EdgeCases)
{
    // Presets one device and an HDMI flag of true, so the cases show what an absent list or
    // attribute resets.
    const auto holdsDevices = [](VideoDisplayConfigure& c) {
        c.setVideoDisplayDeviceInfoList({device("a", "b")});
        c.setHDMISupportFlag(true);
    };
    runReadCases<VideoDisplayConfigure>({
        {"no device list: no devices, the read succeeds", holdsDevices,
         "<VideoDisplayConfigure VideoOutSwitchFlag=\"True\" CaptureId=\"7x\" />", true,
         [](const VideoDisplayConfigure& c) {
             // An absent device list clears the held device, and the read still succeeds. "True"
             // reads true, and the absent HDMISupportFlag resets to false. "7x" gives 7 because
             // only the leading digits count.
             EXPECT_TRUE(c.getVideoDisplayDeviceInfoList().empty());
             EXPECT_TRUE(c.getVideoOutSwitchFlag());
             EXPECT_FALSE(c.getHDMISupportFlag());
             EXPECT_EQ(c.getCaptureId(), 7);
         }},
        {"devices of any tag", holdsDevices,
         "<VideoDisplayConfigure><VideoDisplayDeviceInfoList><D DeviceName=\"x\" /><E Description=\"y\" />"
         "</VideoDisplayDeviceInfoList></VideoDisplayConfigure>",
         true,
         [](const VideoDisplayConfigure& c) {
             // Item tags D and E are both accepted. An attribute absent on an item is left empty.
             ASSERT_EQ(c.getVideoDisplayDeviceInfoList().size(), 2u);
             EXPECT_EQ(c.getVideoDisplayDeviceInfoList()[0].getDeviceName(), "x");
             EXPECT_EQ(c.getVideoDisplayDeviceInfoList()[1].getDescription(), "y");
         }},
    });

    // Presets every list and resolution, so each case shows how far the read got before it
    // stopped.
    const auto holds = [](HeterlogousOutputParam& p) {
        p.setMajorResolution(outputResolution(1, 1, "old"));
        p.setMajorMonitor({7});
        p.setMinorMonitor({8, 9});
        p.setMinorResoletion(outputResolution(2, 2, "old minor"));
    };
    const std::string whole = std::string("<HeterlogousOutputParam MinorMonitorFlag=\"TRUE\">") + kResolution +
                              "<MajorMonitorList><MajorMonitor MajorMonitor=\"3\" /><Other MajorMonitor=\"4\" />"
                              "<MajorMonitor MajorMonitor=\"abc\" /></MajorMonitorList>" +
                              kMinorResolution + "<MinorMonitorList /></HeterlogousOutputParam>";
    // The read goes in order: MajorResolution, MajorMonitorList, MinorMonitorFlag,
    // MinorResoletion, MinorMonitorList. The first missing piece decides which preset values were
    // overwritten. Only a missing flag prints a message. Missing children, and monitor items
    // without their attribute, fail silently and leave the held numbers in place, as the {7} check
    // on that case shows.
    runReadCases<HeterlogousOutputParam>({
        {"only items of the exact tag, in order; an empty list keeps its numbers", holds, whole, true,
         [](const HeterlogousOutputParam& p) {
             EXPECT_EQ(p.getMajorResolution().getResolutionName(), "1080P");
             // Items tagged Other are skipped, and the "abc" item reads as 0, giving {3, 0}. The
             // empty MinorMonitorList leaves {8, 9} in place rather than clearing it.
             EXPECT_EQ(p.getMajorMonitor(), (std::vector<int32_t>{3, 0}));
             EXPECT_TRUE(p.getMinorMonitorFlag());
             EXPECT_EQ(p.getMinorResoletion().getVideoWidth(), 1280);
             EXPECT_EQ(p.getMinorMonitor(), (std::vector<int32_t>{8, 9}));
         }},
        {"no MinorMonitorFlag: reported, the major output already read", holds,
         std::string("<HeterlogousOutputParam>") + kResolution +
             "<MajorMonitorList><MajorMonitor MajorMonitor=\"5\" /></MajorMonitorList>" + kMinorResolution +
             "<MinorMonitorList /></HeterlogousOutputParam>",
         false,
         [](const HeterlogousOutputParam& p) {
             // The major resolution and major monitors {5} are stored before the flag check fails.
             // The minor resolution is still "old minor".
             EXPECT_EQ(p.getMajorResolution().getVideoHeight(), 1080);
             EXPECT_EQ(p.getMajorMonitor(), std::vector<int32_t>{5});
             EXPECT_EQ(p.getMinorResoletion().getResolutionName(), "old minor");
         },
         kFlagMissing},
        {"a flag of yes reads false, silently", holds,
         std::string("<HeterlogousOutputParam MinorMonitorFlag=\"yes\">") + kResolution +
             "<MajorMonitorList /><MinorResoletion /><MinorMonitorList><MinorMonitor MinorMonitor=\"1\" />"
             "</MinorMonitorList></HeterlogousOutputParam>",
         true,
         [](const HeterlogousOutputParam& p) {
             // "yes" gives false with no message. The empty major list keeps {7}, and a bare
             // MinorResoletion resets the name to empty.
             EXPECT_FALSE(p.getMinorMonitorFlag());
             EXPECT_EQ(p.getMajorMonitor(), std::vector<int32_t>{7});
             EXPECT_EQ(p.getMinorResoletion().getResolutionName(), "");
             EXPECT_EQ(p.getMinorMonitor(), std::vector<int32_t>{1});
         }},
        {"no MajorResolution: fails silently, nothing read", holds,
         "<HeterlogousOutputParam MinorMonitorFlag=\"true\"><MajorMonitorList /></HeterlogousOutputParam>", false,
         [](const HeterlogousOutputParam& p) {
             // Failing at the first child leaves the old resolution in place, and the flag stays
             // false rather than taking the text "true".
             EXPECT_EQ(p.getMajorResolution().getResolutionName(), "old");
             EXPECT_FALSE(p.getMinorMonitorFlag());
         }},
        {"no MajorMonitorList: fails silently before the flag", holds,
         std::string("<HeterlogousOutputParam MinorMonitorFlag=\"true\">") + kResolution + "</HeterlogousOutputParam>",
         false,
         [](const HeterlogousOutputParam& p) {
             // The major resolution is read, but the missing list stops the read before the flag
             // is taken.
             EXPECT_EQ(p.getMajorResolution().getResolutionName(), "1080P");
             EXPECT_FALSE(p.getMinorMonitorFlag());
         }},
        {"a monitor item without its attribute fails silently, the numbers kept", holds,
         std::string("<HeterlogousOutputParam MinorMonitorFlag=\"true\">") + kResolution +
             "<MajorMonitorList><MajorMonitor MajorMonitor=\"1\" /><MajorMonitor /></MajorMonitorList>"
             "</HeterlogousOutputParam>",
         false, [](const HeterlogousOutputParam& p) { EXPECT_EQ(p.getMajorMonitor(), std::vector<int32_t>{7}); }},
        {"no MinorResoletion: fails silently after the flag", holds,
         std::string("<HeterlogousOutputParam MinorMonitorFlag=\"true\">") + kResolution +
             "<MajorMonitorList /><MinorResolution /><MinorMonitorList /></HeterlogousOutputParam>",
         false, [](const HeterlogousOutputParam& p) { EXPECT_TRUE(p.getMinorMonitorFlag()); }},
        {"no MinorMonitorList: fails silently", holds,
         std::string("<HeterlogousOutputParam MinorMonitorFlag=\"true\">") + kResolution + "<MajorMonitorList />" +
             kMinorResolution + "</HeterlogousOutputParam>",
         false,
         [](const HeterlogousOutputParam& p) { EXPECT_EQ(p.getMinorResoletion().getResolutionName(), ""); }},
    });

    // Attribute names are case-sensitive. DeviceID does not match DeviceId, so the device id
    // resets from "old" to empty. The IP is stored as given text, and ChannelId may be negative.
    runReadCases<VirtualChannelInfo>({
        {"DeviceID is not DeviceId; any address text", [](VirtualChannelInfo& v) { v.setDeviceId("old"); },
         "<VirtualChannelInfo DeviceID=\"x\" CameraId=\"2\" DeviceIP=\"fe80::1%eth0\" ChannelId=\"-4\" />", true,
         [](const VirtualChannelInfo& v) {
             EXPECT_EQ(v.getDeviceId(), "");
             EXPECT_EQ(v.getCameraId(), 2);
             EXPECT_EQ(v.getDeviceIP(), "fe80::1%eth0");
             EXPECT_EQ(v.getChannelId(), -4);
         }},
    });
    // "tRuE" reads true in any letter case, but "1" reads false.
    runReadCases<VideoOutAbility>({
        {"flags in any letter case", {}, "<VideoOutAbility VideoOutConfigurable=\"tRuE\" SupportVideoOut=\"1\" />",
         true,
         [](const VideoOutAbility& a) {
             EXPECT_TRUE(a.getVideoOutConfigurable());
             EXPECT_FALSE(a.getSupportVideoOut());
         }},
    });
}

TEST(VideoOutputs, FailingArrangementFailsTheList)
{
    // Two default records, to show that a failed list read leaves the size unchanged.
    DomainVectorContainer<HeterlogousOutputParam> list;
    list.domainList().resize(2);
    // One valid arrangement tagged "H", with a bare minor resolution and empty lists.
    const std::string good = std::string("<H MinorMonitorFlag=\"true\">") + kResolution +
                             "<MajorMonitorList /><MinorResoletion /><MinorMonitorList /></H>";
    {
        Output out;
        // The second item, <H />, lacks MajorResolution, so the whole list fails with no printed
        // text.
        EXPECT_FALSE(virtualRead<HeterlogousOutputParam>("<HeterlogousOutputParamList>" + good +
                                                             "<H /></HeterlogousOutputParamList>",
                                                         list));
        EXPECT_EQ(out.take(), "");
    }
    EXPECT_EQ(list.domainList().size(), 2u);
    // Three valid items replace the two defaults, giving a size of 3.
    ASSERT_TRUE(virtualRead<HeterlogousOutputParam>("<HeterlogousOutputParamList>" + good + good +
                                                        good + "</HeterlogousOutputParamList>",
                                                    list));
    EXPECT_EQ(list.domainList().size(), 3u);

    // Every record written and read back into a default one gives the same text.
    HeterlogousOutputParam p;
    p.setMajorMonitor({1, 2, 3});
    p.setMinorMonitor({3, 2, 1});
    p.setMinorResoletion(outputResolution(4, 5, "x"));
    HeterlogousOutputParam back;
    // The record is read back into a default one; any field the writer or reader lost would change
    // the second text.
    ASSERT_TRUE(readInto(written(p), back));
    EXPECT_EQ(back.getMinorMonitor(), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(written(back), written(p));
}

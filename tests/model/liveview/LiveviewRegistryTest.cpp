// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand. The two records that travel only inside the recorder's device
// ability go through their own single and list forms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiveviewDomains.h"
#include "MonitorTypeAbility.h"
#include "RegistryAreaTestSupport.h"
#include "WebAbility.h"

using namespace rt;

namespace {

// A window rectangle at the given depth of tabs.
std::string rect(const std::string& tabs, const char* display, const char* x)
{
    // Builds one rectangle line with WindowId 2, y 0 and a 704 by 576 size. Only the display id
    // and x vary, and tabs sets the indentation.
    return tabs + "<LayoutVDRectInfo DisplayId=\"" + display + "\" WindowId=\"2\" x=\"" + x +
           "\" y=\"0\" width=\"704\" height=\"576\" />\n";
}

std::string placedChannel(const std::string& tabs, const char* channel, const char* x)
{
    // Wraps a rectangle on display 1, one tab deeper, in a channel placement with stream 1, and
    // closes the element at the depth it opened.
    return tabs + "<OperateLayoutVDRect ChannelId=\"" + channel + "\" StreamId=\"1\">\n" + rect(tabs + "\t", "1", x) +
           tabs + "</OperateLayoutVDRect>\n";
}

std::string playbackItem(const std::string& tabs, const char* device, const char* channel, const char* x)
{
    // Wraps a placed channel one tab deeper under a device's playback element, so a sample can
    // nest placements at any depth, as the list item below does.
    return tabs + "<OperateRecordPlayback DeviceID=\"" + device + "\">\n" + placedChannel(tabs + "\t", channel, x) +
           tabs + "</OperateRecordPlayback>\n";
}

// One sub-window sample shared by three records; indentedLines shifts it to the depth each holder
// needs.
const std::string kSubWin =
    "<SubWinDecodingAbility>\n"
    "\t<MaxVideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n"
    "\t<SubWinList>\n\t\t<SubWin SubWin=\"1\" />\n\t\t<SubWin SubWin=\"2\" />\n\t</SubWinList>\n"
    "</SubWinDecodingAbility>\n";

const std::vector<RegistrySample>& liveviewSamples()
{
    // Built once, on first call, as a function-local static and returned by reference. Each of the
    // 41 entries pairs a type number and a class name with the exact text that record must print
    // as, in ascending type number.
    static const std::vector<RegistrySample> all = {
        {61, "CameraGroup", "<CameraGroup GroupId=\"2\" GroupName=\"Lobby\" SupGroupId=\"1\" GroupLevel=\"2\" />\n"},
        {62, "CameraGroupRelation", "<CameraGroupRelation DeviceId=\"nvr-01\" CameraId=\"3\" SupGroupId=\"2\" />\n"},
        {86, "CycleCameraGroupRelation",
         "<CycleCameraGroupRelation DeviceId=\"ipc-7\" CameraId=\"1\" SupGroupId=\"4\" PictureId=\"2\" "
         "SequenceId=\"3\" />\n"},
        {87, "CycleGroup",
         "<CycleGroup GroupId=\"4\" GroupName=\"Night tour\" DisplayPictureNum=\"4\" CycleInterval=\"15\" />\n"},
        {88, "CyclePictureParam", "<CyclePictureParam PictureId=\"2\" PictureName=\"Gate\" SupGroupId=\"4\" />\n"},
        {93, "DecoderRequestInfo", "<DecoderRequestInfo WindowId=\"3\" DataChannelId=\"12\" />\n"},
        {94, "DecodingAbility",
         "<DecodingAbility>\n"
         "\t<LayoutDecodingAbilityList>\n"
         "\t\t<LayoutDecodingAbility LayoutModeID=\"4\">\n"
         "\t\t\t<SubWinDecodingAbilityList>\n" +
             indentedLines(kSubWin, 4) +
             "\t\t\t</SubWinDecodingAbilityList>\n"
             "\t\t</LayoutDecodingAbility>\n"
             "\t\t<LayoutDecodingAbility LayoutModeID=\"1\">\n"
             "\t\t\t<SubWinDecodingAbilityList />\n"
             "\t\t</LayoutDecodingAbility>\n"
             "\t</LayoutDecodingAbilityList>\n"
             "</DecodingAbility>\n"},
        {116, "DeviceSearchParam",
         "<DeviceSearchParam DeviceIPBegin=\"192.168.1.2\" DeviceIPEnd=\"192.168.1.254\" SearchDevicePort=\"8000\" />\n"},
        {128, "DisplayParam", "<DisplayParam FrameMode=\"1\" DisplayType=\"2\" FrameRate=\"25\" />\n"},
        {159, "LayoutAbility",
         "<LayoutAbility>\n\t<LayoutModelList>\n"
         "\t\t<LayoutModel ModelId=\"1\" PicNumber=\"1\" />\n"
         "\t\t<LayoutModel ModelId=\"4\" PicNumber=\"16\" />\n"
         "\t</LayoutModelList>\n</LayoutAbility>\n"},
        {160, "LayoutDecodingAbility",
         "<LayoutDecodingAbility LayoutModeID=\"2\">\n\t<SubWinDecodingAbilityList>\n" + indentedLines(kSubWin, 2) +
             "\t</SubWinDecodingAbilityList>\n</LayoutDecodingAbility>\n"},
        {161, "LayoutModel", "<LayoutModel ModelId=\"2\" PicNumber=\"4\" />\n"},
        {162, "LiveVideoChannel", "<LiveVideoChannel DeviceID=\"ipc-1\" ChannelID=\"2\" />\n"},
        {163, "LayoutWindow",
         "<LayoutWindow WinId=\"1\">\n\t<LiveVideoChannelList>\n"
         "\t\t<LiveVideoChannel DeviceID=\"ipc-1\" ChannelID=\"1\" />\n"
         "\t</LiveVideoChannelList>\n</LayoutWindow>\n"},
        {166, "LiveVideoLayout",
         "<LiveVideoLayout LayoutName=\"Quad\" UserName=\"admin\" AccessControlType=\"1\" LayoutMode=\"4\" "
         "LayoutWindowNum=\"4\" CycleScanInterval=\"10\">\n"
         "\t<LayoutWindowList>\n"
         "\t\t<LayoutWindow WinId=\"1\">\n\t\t\t<LiveVideoChannelList>\n"
         "\t\t\t\t<LiveVideoChannel DeviceID=\"ipc-1\" ChannelID=\"1\" />\n"
         "\t\t\t\t<LiveVideoChannel DeviceID=\"ipc-2\" ChannelID=\"3\" />\n"
         "\t\t\t</LiveVideoChannelList>\n\t\t</LayoutWindow>\n"
         "\t\t<LayoutWindow WinId=\"2\">\n\t\t\t<LiveVideoChannelList />\n\t\t</LayoutWindow>\n"
         "\t</LayoutWindowList>\n"
         "</LiveVideoLayout>\n"},
        {183, "MonitorAbility",
         "<MonitorAbility MonitorId=\"1\">\n\t<MonitorResolutionList>\n"
         "\t\t<MonitorResolution ResolutionId=\"1\" ResolutionName=\"1024x768\" InputType=\"1\" Width=\"1024\" "
         "Height=\"768\" />\n"
         "\t\t<MonitorResolution ResolutionId=\"2\" ResolutionName=\"1920x1080\" InputType=\"2\" Width=\"1920\" "
         "Height=\"1080\" />\n"
         "\t</MonitorResolutionList>\n</MonitorAbility>\n"},
        {184, "MonitorParam", "<MonitorParam MonitorId=\"1\" MonitorType=\"2\" MonitorResolutionID=\"3\" />\n"},
        {185, "MonitorResolution",
         "<MonitorResolution ResolutionId=\"3\" ResolutionName=\"1280x1024\" InputType=\"1\" Width=\"1280\" "
         "Height=\"1024\" />\n"},
        {186, "MonitorType", "<MonitorType TypeId=\"1\" TypeName=\"VGA\" />\n"},
        {344, "SubWinDecodingAbility", kSubWin},
        {373, "VideoDisplayDeviceInfo", "<VideoDisplayDeviceInfo DeviceName=\"HDMI1\" Description=\"main\" />\n"},
        {374, "VideoDisplayConfigure",
         "<VideoDisplayConfigure SupportFlag=\"true\" ShowIpFlag=\"true\" CaptureId=\"1\" InputMode=\"2\" "
         "InterPolation=\"1\" DisplayVideoSystem=\"2\" HDMISupportFlag=\"true\" DigitaltoCVBSFlag=\"true\" "
         "VideoOutSwitchFlag=\"true\">\n"
         "\t<VideoDisplayDeviceInfoList>\n"
         "\t\t<VideoDisplayDeviceInfo DeviceName=\"HDMI1\" Description=\"main\" />\n"
         "\t\t<VideoDisplayDeviceInfo DeviceName=\"CVBS\" Description=\"spot\" />\n"
         "\t</VideoDisplayDeviceInfoList>\n"
         "</VideoDisplayConfigure>\n"},
        {384, "VideoOutAbility", "<VideoOutAbility VideoOutConfigurable=\"true\" SupportVideoOut=\"true\" />\n"},
        {391, "VirtualChannelInfo",
         "<VirtualChannelInfo DeviceId=\"ipc-3\" CameraId=\"1\" DeviceIP=\"192.168.1.64\" ChannelId=\"5\" />\n"},
        {400, "WindowModeInfo", "<WindowModeInfo WindowMode=\"9\" />\n"},
        {5008, "DetectServiceCtrlParam", "<DetectServiceCtrlParam DetectServiceMode=\"1\" ActionType=\"2\" />\n"},
        {5009, "DeviceDetectSearchParam",
         "<DeviceDetectSearchParam UseBroadcastDetectMode=\"true\" UseIPRangesDetectMode=\"true\" "
         "NetworkCardName=\"eth0\">\n"
         "\t<DeviceSearchParamList>\n"
         "\t\t<DeviceSearchParam DeviceIPBegin=\"10.0.0.1\" DeviceIPEnd=\"10.0.0.99\" SearchDevicePort=\"80\" />\n"
         "\t</DeviceSearchParamList>\n"
         "</DeviceDetectSearchParam>\n"},
        {5048, "MonitorID", "<MonitorID MonitorID=\"2\" />\n"},
        {5050, "LastPlayLayout", "<LastPlayLayout LayoutName=\"Quad\" AccessType=\"1\" />\n"},
        {5210, "MessageControlUIOperate",
         "<MessageControlUIOperate OperateType=\"2\" OperateName=\"SwitchLayout\">\n"
         "\t<ParamList AttributeSequenceName=\"layout\">\n"
         "\t\t<AttributeSequence>\n"
         "\t\t\t<Attribute AttributeName=\"LayoutName\" AttributeValue=\"Quad\" />\n"
         "\t\t\t<Attribute AttributeName=\"WinId\" AttributeValue=\"3\" />\n"
         "\t\t</AttributeSequence>\n"
         "\t</ParamList>\n"
         "</MessageControlUIOperate>\n"},
        {5250, "HeterlogousOutputParam",
         "<HeterlogousOutputParam MinorMonitorFlag=\"true\">\n"
         "\t<MajorResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n"
         "\t<MajorMonitorList>\n\t\t<MajorMonitor MajorMonitor=\"1\" />\n\t\t<MajorMonitor MajorMonitor=\"2\" />\n"
         "\t</MajorMonitorList>\n"
         "\t<MinorResoletion VideoHeight=\"576\" VideoWidth=\"720\" ResolutionName=\"D1\" />\n"
         "\t<MinorMonitorList>\n\t\t<MinorMonitor MinorMonitor=\"3\" />\n\t</MinorMonitorList>\n"
         "</HeterlogousOutputParam>\n"},
        {5300, "LayoutVDRectInfo", rect("", "1", "352")},
        {5301, "OperateLayoutVDRect", placedChannel("", "4", "0")},
        {5302, "LiveVideoPlayerParam",
         "<LiveVideoPlayerParam CommandType=\"1\" DisplayId=\"1\" WindowId=\"2\" StretchModeFlag=\"true\" "
         "GlobalStretchModeFlag=\"true\" refreshFlag=\"true\" AudioFlag=\"true\" Rate=\"2\">\n" +
             rect("\t", "1", "0") + "</LiveVideoPlayerParam>\n"},
        {5303, "LiveVideoRate", "<LiveVideoRate DisplayId=\"1\" WindowId=\"2\" LiveVideoRate=\"25\" />\n"},
        {5304, "RecordPlaybackParam",
         "<RecordPlaybackParam CommandType=\"3\" DisplayId=\"1\" WindowId=\"2\" ChannelId=\"4\" DeviceID=\"nvr-01\" "
         "SkipBlankSpaceFlag=\"true\" AudioFlag=\"true\" BeginTime=\"1400000000\" EndTime=\"1400003600\" "
         "locateTime=\"1400001800\" Rate=\"1.500000\">\n" +
             rect("\t", "1", "352") + "</RecordPlaybackParam>\n"},
        {5305, "RecordChannelPlayback",
         "<RecordChannelPlayback CommandType=\"3\" DisplayId=\"1\" Rate=\"0.500000\" SkipBlankSpaceFlag=\"true\" "
         "BeginTime=\"1400000000\" EndTime=\"1400003600\">\n"
         "\t<OperateRecordPlaybackList>\n" +
             playbackItem("\t\t", "nvr-01", "1", "0") + playbackItem("\t\t", "nvr-02", "2", "352") +
             "\t</OperateRecordPlaybackList>\n"
             "</RecordChannelPlayback>\n"},
        {5306, "OperateRecordPlayback", playbackItem("", "nvr-01", "3", "0")},
        {5311, "MessageMediaPlayerEvent",
         "<MessageMediaPlayerEvent DisplayId=\"1\" WindowId=\"2\" EventId=\"7\" PlaybackTime=\"1400000060\" />\n"},
        {5321, "NVRManufacturer",
         "<NVRManufacturer ManufacturerFlag=\"1\" ManufacturerPort=\"8000\" ManufacturerName=\"Maker One\" />\n"},
        {5322, "SmartConfigureParam", "<SmartConfigureParam Name=\"AutoAdd\" Value=\"on\" />\n"},
    };
    return all;
}

// The 43 entries are the 41 samples above plus the two nested-only numbers, and rows matches the
// 41 samples. 5013 is the number DecodingAbilitiesTest finds no factory or name for when it tests
// WebAbility.
const RegistryArea kLiveviewArea{
    .area = DomainArea::Liveview,
    .registerDomains = registerLiveviewDomains,
    .entries = 43,
    .nestedOnly = {5013, 5251},
    .rows = 41,
};

// A nested-only record through its mapper's own forms: the sample read and
// written back, and a list of two under the holder's tag.
template <class T>
void nestedRoundTrip(const std::string& sample, const std::string& listTag)
{
    // SCOPED_TRACE adds the class name to every failure in this call, since both nested records
    // run through the same steps.
    SCOPED_TRACE(T::kClassName);
    T record;
    // The ASSERT leaves this function on a failed read, so nothing later runs on a half-read
    // record.
    ASSERT_TRUE(readInto(sample, record));
    // The text written back must match the sample byte for byte, tabs and attribute order
    // included.
    EXPECT_EQ(written(record), sample);
    // A default record is written, read back into a fresh one and written again; equal texts show
    // that default values survive a round trip. The EXPECT inside the lambda reports a failed read
    // without stopping the comparison.
    EXPECT_EQ(written(T()), written([&] {
                  T fresh;
                  EXPECT_TRUE(readInto(written(T()), fresh));
                  return fresh;
              }()));

    // registryListOfTwo builds list text from the tag and the sample, which is then parsed into
    // two records and written back.
    const std::string text = registryListOfTwo(listTag, sample);
    std::vector<T> list;
    Node node = element(text);
    // The typename is needed because T::Xml depends on T. parseList fills the vector from the
    // node's children.
    ASSERT_TRUE(typename T::Xml().parseList(node, list));
    ASSERT_EQ(list.size(), 2u);
    // Writing the two records under the same list tag must give back exactly the text that was
    // parsed.
    EXPECT_EQ(writtenList(list, listTag), text);
}

} // namespace

TEST(LiveviewRegistry, RegistrationMatchesTheTypeTable)
{
    // Hands the area's counts and nested-only numbers, together with the samples, to the shared
    // registration check.
    expectAreaRegistration(kLiveviewArea, liveviewSamples());
}

TEST(LiveviewRegistry, EveryRecordRoundTrips)
{
    // Hands the same area and samples to the shared round-trip check.
    expectAreaRoundTrips(kLiveviewArea, liveviewSamples());
}

TEST(LiveviewRegistry, NestedOnlyRecordsThroughTheirOwnForms)
{
    // WebAbility's list tag is WebAbilityList, the same tag DecodingAbilitiesTest builds its list
    // under.
    nestedRoundTrip<WebAbility>("<WebAbility MaxPlaybackChannelNum=\"16\" MaxLoginNum=\"10\">\n"
                                "\t<LayoutAbility>\n"
                                "\t\t<LayoutModelList>\n"
                                "\t\t\t<LayoutModel ModelId=\"1\" PicNumber=\"4\" />\n"
                                "\t\t</LayoutModelList>\n"
                                "\t</LayoutAbility>\n"
                                "</WebAbility>\n",
                                "WebAbilityList");
    // For MonitorTypeAbility the list tag passed is the record's own name, so the list element and
    // its items share one tag.
    nestedRoundTrip<MonitorTypeAbility>("<MonitorTypeAbility MonitorID=\"2\" MonitorName=\"HDMI\" />\n",
                                        "MonitorTypeAbility");
}

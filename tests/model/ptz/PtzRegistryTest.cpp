// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand; a list of two goes under the tag the list is written with. The
// nested-only hardware holders go through their own single and list forms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FisheyePTZParam.h"
#include "InternalPTZParam.h"
#include "PTZControlDeviceItem.h"
#include "PTZControlDeviceParam.h"
#include "PtzDomains.h"
#include "RegistryAreaTestSupport.h"
#include "VirtualPTZParam.h"

using namespace rt;

namespace
{
// Builds a position element under the given tag. The same values then serve as the standalone
// PTZPointParam sample and as the PTZPointParamV2 child of the operation info.
std::string point(const char* tag)
{
    return std::string("<") + tag +
           " PanPosion=\"3600\" TiltPosion=\"-900\" ZoomValue=\"12\" DZoomValue=\"2\" DayFocusValue=\"100\" "
           "NightFocusValue=\"120\" PTZID=\"1\" />\n";
}

// The operation info text exactly as the writer prints it: attributes in writer order, the
// position indented one tab, then the three alarm states. The round trips compare text byte for
// byte, so the temperature must carry its six decimals.
std::string operationInfo()
{
    return "<PTZOperationInfo CommonID=\"1\" PanSpeed=\"32\" TiltSpeed=\"16\" ZoomSpeedValue=\"3\" "
           "FocusSpeedValue=\"4\" DirectionValue=\"5\" StopTime=\"10\" Type=\"2\" PTZVersion=\"V1.2.3\" "
           "MCUTemperature=\"36.500000\" VerticalMaxPosition=\"90\">\n\t" +
           point("PTZPointParamV2") +
           "\t<AlarmIOStateList>\n\t\t<AlarmIOState AlarmIOState=\"1\" />\n\t\t<AlarmIOState AlarmIOState=\"255\" />\n"
           "\t\t<AlarmIOState AlarmIOState=\"0\" />\n\t</AlarmIOStateList>\n</PTZOperationInfo>\n";
}

// The name holds "&amp;", so the ampersand must be unescaped on reading and escaped again on
// writing to give the same text. indentedLines shifts the nested info one tab deeper.
std::string preset()
{
    return "<PTZPreset PresetId=\"7\" PresetName=\"Gate &amp; yard\" DNMode=\"1\">\n" +
           indentedLines(operationInfo(), 1) + "</PTZPreset>\n";
}

// One speed stage element, with the numbers written as std::to_string prints them.
std::string stageElement(int s, int pan, int tilt)
{
    return "<PTZStageToSpeedParam Stage=\"" + std::to_string(s) + "\" PanSpeed=\"" + std::to_string(pan) +
           "\" TiltSpeed=\"" + std::to_string(tilt) + "\" />\n";
}

// A speed parameter with two stages. It is used alone, inside the ability sample, and as the item
// of the PTZSpeedParamV2List alias.
std::string speedParam()
{
    return "<PTZSpeedParam PanStepPeriod=\"10\" TiltStepPeriod=\"20\" PanGotoMaxSpeed=\"240\" "
           "TiltGotoMaxSpeed=\"160\" MinSpeed=\"1\" MaxSpeed=\"64\" Enable=\"true\">\n\t<SpeedList>\n\t\t" +
           stageElement(1, 5, 4) + "\t\t" + stageElement(2, 10, 8) + "\t</SpeedList>\n</PTZSpeedParam>\n";
}

// Two protocol entries, shared by the PTZAbility sample and the ability parameter sample.
const std::string kProtocols = "<PTZProtocolList>\n\t<PTZProtocol ProtocolId=\"1\" ProtocolName=\"PELCO-D\" />\n"
                               "\t<PTZProtocol ProtocolId=\"2\" ProtocolName=\"PELCO-P\" />\n</PTZProtocolList>\n";

// Every capability member and both lists hold values; the nested-only ability
// records are all here.
std::string abilityParam()
{
    // Every nested record is written in the order the writer emits it, since the round trip
    // compares whole texts. Non-default values mean a member dropped on reading or writing would
    // change the output.
    return "<PTZAbilityParam VerticalMaxPositionNum=\"2\">\n"
           "\t<MaxOpticalMagnificationParam MaxOpticalMagnification=\"30\" MaxRealOpticalMagnification=\"32\" />\n"
           "\t<PTZOSDParamList>\n"
           "\t\t<PTZOSDParam OSDType=\"1\" ShowTime=\"5\" X=\"-10\" Y=\"20\" />\n"
           "\t\t<PTZOSDParam OSDType=\"2\" ShowTime=\"0\" X=\"0\" Y=\"1\" />\n"
           "\t</PTZOSDParamList>\n" +
           indentedLines(speedParam(), 1) +
           "\t<TraceAbilityParam TraceMaxSecond=\"180\" TraceMaxCmdNum=\"500\" TraceBeginID=\"1\" TraceEndID=\"4\" "
           "Enable=\"true\" />\n"
           "\t<TourAbilityParam TourMaxPresetNum=\"32\" TourBeginID=\"1\" TourEndID=\"8\" Enable=\"true\" />\n"
           "\t<ScanAbilityParam MaxScanNum=\"4\" ScanBeginID=\"1\" ScanEndID=\"4\" Enable=\"true\" />\n"
           "\t<PTSpeedTable SpeedType=\"1\">\n\t\t<MagnifyPTSpeedParamList>\n"
           "\t\t\t<MagnifyPTSpeedParam Magnify=\"1\">\n\t\t\t\t<PTZStageToSpeedParamList>\n\t\t\t\t\t" +
           stageElement(1, 30, 20) + "\t\t\t\t\t" + stageElement(2, 60, 40) +
           "\t\t\t\t</PTZStageToSpeedParamList>\n\t\t\t</MagnifyPTSpeedParam>\n"
           "\t\t\t<MagnifyPTSpeedParam Magnify=\"20\">\n\t\t\t\t<PTZStageToSpeedParamList>\n\t\t\t\t\t" +
           stageElement(1, 3, 2) +
           "\t\t\t\t</PTZStageToSpeedParamList>\n\t\t\t</MagnifyPTSpeedParam>\n"
           "\t\t</MagnifyPTSpeedParamList>\n\t</PTSpeedTable>\n"
           "\t<TiltAngleDisplayParam MotorTiltMinAngle=\"-15\" MotorTiltMaxAngle=\"90\" DisplayTiltMinAngle=\"-5\" "
           "DisplayTiltMaxAngle=\"85\" />\n"
           "\t<VerticalMaxPositionParam VerticalMaxPositionMost=\"90\" VerticalMaxPositionMore=\"85\" />\n"
           "\t<PresetPosAbilityParam IDRangeFrom=\"1\" IDRangeTo=\"255\" MaxPresetNum=\"255\" Enable=\"true\" />\n"
           "\t<GuardPosAbilityParam Enable=\"true\" />\n"
           "\t<InfraredLampAbilityParam Enable=\"true\" />\n"
           "\t<DueNorthAbilityParam Enable=\"true\" />\n"
           "\t<TimerAbilityParam Enable=\"true\" />\n"
           "\t<ThreeDimensionalPositionAbilityParam Enable=\"true\" />\n" +
           indentedLines(kProtocols, 1) +
           "\t<BrushParam Enable=\"true\" />\n"
           "\t<LightParam Enable=\"true\" />\n"
           "</PTZAbilityParam>\n";
}

// A serial port element, placed inside the keyboard parameter's ExternInterface.
const std::string kRS485 =
    "<RS485Device ComId=\"2\" ComName=\"COM2\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"2\" "
    "FlowControl=\"1\" />\n";

// One serial line. It is used alone, as the first item of PTZParamEx, and inside the internal
// holder sample at the end.
const std::string kPTZParam = "<PTZParam PTZEnableFlag=\"true\" ChannelId=\"1\" PTZDeviceId=\"3\" PTZProtocol=\"2\" "
                              "ComId=\"1\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"0\" />\n";

// Attribute text only, with no tag. It is spliced into the timer's TimerDate element.
const std::string kTime = "TimeZone=\"-480\" DaylightSavingTime=\"1\" Year=\"2014\" Month=\"3\" Day=\"1\" "
                          "DayOfWeek=\"6\" Hour=\"23\" Minute=\"59\" Second=\"58\" Milliseconds=\"120\"";

// A trace command with negative PanSteps. It is used alone, inside PTZTrack, and as the item of
// the PTZTraceCmdItemV1List alias.
const std::string kTraceCmd = "<PTZTraceCmdItem PTStatus=\"1\" IntervalTime=\"200\" CmdID=\"21\" PanSpeed=\"5\" "
                              "TiltSpeed=\"6\" ZoomSpeed=\"7\" PanSteps=\"-100\" TiltSteps=\"50\" ZoomPos=\"3\" />\n";

// channleID is spelt the way the mapper reads and writes it. The fractions print with six
// decimals.
const std::string kRect = "<VideoRect channleID=\"2\" startX=\"0.500000\" startY=\"0.000000\" width=\"0.500000\" "
                          "height=\"1.000000\" />\n";

// A dewarp mode entry, reused as the first item of the video ability's DewarpModeList.
const std::string kDewarpMode = "<FisheyeDewarpMode DewarpMode=\"3\" Moveable=\"true\" />\n";

// The mount type list, reused one tab deep in FisheyeMountAbility and two tabs deep in
// FisheyeAbility.
const std::string kMountTypes = "<FisheyeMountTypeList>\n\t<FisheyeMountType FisheyeMountType=\"1\" />\n"
                                "\t<FisheyeMountType FisheyeMountType=\"3\" />\n</FisheyeMountTypeList>\n";

// A layout with two rectangles. The first is kRect, indented two tabs into VideoRectList.
std::string layout()
{
    return "<FisheyeVideoLayout DewarpMode=\"4\">\n\t<VideoRectList>\n" + indentedLines(kRect, 2) +
           "\t\t<VideoRect channleID=\"3\" startX=\"0.000000\" startY=\"0.250000\" width=\"1.000000\" "
           "height=\"0.750000\" />\n\t</VideoRectList>\n</FisheyeVideoLayout>\n";
}

// A video ability with two dewarp modes. The first is kDewarpMode, indented two tabs.
std::string videoAbility()
{
    return "<FisheyeVideoAbility FisheyeVideoMode=\"2\">\n\t<DewarpModeList>\n" + indentedLines(kDewarpMode, 2) +
           "\t\t<FisheyeDewarpMode DewarpMode=\"5\" Moveable=\"false\" />\n\t</DewarpModeList>\n"
           "</FisheyeVideoAbility>\n";
}

// What the round trip of the layout support sample prints: a line per record
// written (the default one twice), and the size line of the list.
const std::string kLayoutSupportLines =
    ".\\FisheyeVideoLayoutSupportXml.cpp41 nSensorSize = 0 ,nwidth = 0  nheight = 0  \n"
    ".\\FisheyeVideoLayoutSupportXml.cpp41 nSensorSize = 0 ,nwidth = 0  nheight = 0  \n"
    ".\\FisheyeVideoLayoutSupportXml.cpp41 nSensorSize = 5 ,nwidth = 2048  nheight = 1536  \n"
    ".\\FisheyeVideoLayoutSupportXml.cpp113 p_objFisheyeVideoLayoutSupportList.size() = 2  \n"
    ".\\FisheyeVideoLayoutSupportXml.cpp41 nSensorSize = 5 ,nwidth = 2048  nheight = 1536  \n"
    ".\\FisheyeVideoLayoutSupportXml.cpp41 nSensorSize = 5 ,nwidth = 2048  nheight = 1536  \n";

// One sample per registered record: type id, tag, exact XML, then optionally the tag the list
// items are written with and the text the round trip is expected to print. The function-local
// static builds the samples once and shares them between tests.
const std::vector<RegistrySample>& ptzSamples()
{
    static const std::vector<RegistrySample> all = {
        {236, "PTCheckParam", "<PTCheckParam MaxRetryTimes=\"3\" />\n"},
        {237, "PTZAbility",
         "<PTZAbility InternalPTZFlag=\"true\" ThreeDimensionalPositioningFlag=\"false\" MaxPresetCount=\"255\" "
         "MaxScanCount=\"8\" MaxAutoStudyCount=\"4\" MaxTourCount=\"8\" BrushFlag=\"true\" LightFlag=\"false\" "
         "InfraredFlag=\"true\">\n" +
             indentedLines(kProtocols, 1) + "</PTZAbility>\n"},
        {238, "PTZAbilityParam", abilityParam()},
        {239, "PTZKeeper", "<PTZKeeper StatusId=\"1\" KeeperType=\"2\" KeeperIdFromType=\"5\" WaitTime=\"30\" />\n"},
        {241, "PTZKeyboardParam",
         "<PTZKeyboardParam EnableFlag=\"true\">\n\t<ExternInterface InterfaceType=\"1\">\n\t\t" + kRS485 +
             "\t</ExternInterface>\n</PTZKeyboardParam>\n"},
        {242, "PTZNorth", "<PTZNorth NorthPos=\"180\" />\n"},
        {243, "PTZOperationInfo", operationInfo()},
        {245, "PTZParam", kPTZParam},
        {246, "PTZParamEx",
         "<PTZParamEx InternalPTZId=\"1\" PTZType=\"2\">\n\t<PTZParamList>\n\t\t" + kPTZParam +
             "\t\t<PTZParam PTZEnableFlag=\"false\" ChannelId=\"2\" PTZDeviceId=\"4\" PTZProtocol=\"1\" ComId=\"2\" "
             "BaudRate=\"2400\" DataBits=\"7\" StopBits=\"2\" Parity=\"1\" />\n\t</PTZParamList>\n</PTZParamEx>\n"},
        {247, "PTZPointParam", point("PTZPointParam")},
        {248, "PTZPreset", preset()},
        {250, "PTZProtocol", "<PTZProtocol ProtocolId=\"9\" ProtocolName=\"SAMSUNG-E\" />\n"},
        {251, "PTZScan",
         "<PTZScan ScanId=\"2\" ScanName=\"north side\">\n\t<PTZPresetV2List>\n" + indentedLines(preset(), 2) +
             "\t</PTZPresetV2List>\n</PTZScan>\n"},
        {253, "PTZSpeed", "<PTZSpeed ChannelId=\"2\" Speed=\"40\" />\n"},
        {254, "PTZSpeedParam", speedParam()},
        {255, "PTZStageToSpeedParam", stageElement(3, 15, 12)},
        {256, "PTZTimer",
         "<PTZTimer EnableFlag=\"true\" ChannelId=\"1\" TimerMode=\"2\">\n\t<TimerDate " + kTime +
             " />\n\t<TimeSegmentList>\n"
             "\t\t<PTZTimerTimeSegment BeginTime=\"3600\" EndTime=\"7200\" PTZOperation=\"GotoPreset 1\" />\n"
             "\t\t<PTZTimerTimeSegment BeginTime=\"7200\" EndTime=\"86399\" PTZOperation=\"Scan 2\" />\n"
             "\t</TimeSegmentList>\n</PTZTimer>\n"},
        {257, "PTZTimerTimeSegment",
         "<PTZTimerTimeSegment BeginTime=\"60\" EndTime=\"120\" PTZOperation=\"Tour 3\" />\n"},
        {258, "PTZTour",
         "<PTZTour TourId=\"1\" TourName=\"round\">\n\t<PTZTourPointV2List>\n"
         "\t\t<PTZTourPoint PresetId=\"1\" SpeedValue=\"20\" StopTime=\"5\" />\n"
         "\t\t<PTZTourPoint PresetId=\"3\" SpeedValue=\"40\" StopTime=\"15\" />\n"
         "\t</PTZTourPointV2List>\n</PTZTour>\n"},
        {260, "PTZTourNode",
         "<PTZTourNode ChannelId=\"1\" TourId=\"2\" PresetId=\"3\" WaitTime=\"4\" Speed=\"5\" />\n"},
        {263, "PTZTourPoint", "<PTZTourPoint PresetId=\"6\" SpeedValue=\"7\" StopTime=\"8\" />\n"},
        {265, "PTZTraceCmdItem", kTraceCmd},
        {267, "PTZTrack",
         "<PTZTrack ID=\"1\" Name=\"patrol\" StartPanPos=\"100\" StartTiltPos=\"-20\" StartZoomPos=\"5\">\n"
         "\t<CmdItemList>\n\t\t" +
             kTraceCmd + "\t</CmdItemList>\n</PTZTrack>\n"},
        // Single scan limits travel as "ScanAbilityParamV2", list items as
        // "ScanAbilityParam" (the class name).
        {302, "ScanAbilityParamV2",
         "<ScanAbilityParamV2 MaxScanNum=\"8\" ScanBeginID=\"1\" ScanEndID=\"8\" Enable=\"true\" />\n",
         "ScanAbilityParam"},
        {350, "TemperatureCheckParam",
         "<TemperatureCheckParam LowestTemperature=\"-30\" PTMoveSpeedValue=\"5\" PTMoveTime=\"20\" "
         "PTMoveTryTimes=\"3\" />\n"},
        {357, "TourAbilityParam",
         "<TourAbilityParam TourMaxPresetNum=\"32\" TourBeginID=\"1\" TourEndID=\"8\" Enable=\"true\" />\n"},
        {358, "TraceAbilityParam",
         "<TraceAbilityParam TraceMaxSecond=\"30\" TraceMaxCmdNum=\"0\" TraceBeginID=\"0\" TraceEndID=\"0\" "
         "Enable=\"true\" />\n"},
        {404, "ZMAParam", "<ZMAParam Zoom=\"100\" Magnify=\"4\" PanAngle=\"-90\" TiltAngle=\"45\" />\n"},
        {417, "BrushParam", "<BrushParam Enable=\"true\" />\n"},
        {418, "LightParam", "<LightParam Enable=\"true\" />\n"},
        {422, "UserDefinedPTZ", "<UserDefinedPTZ OperateType=\"-1\" OperateCmdID=\"12\" />\n"},
        {1875, "MaxOpticalMagnificationParam",
         "<MaxOpticalMagnificationParam MaxOpticalMagnification=\"20\" MaxRealOpticalMagnification=\"22\" />\n"},
        {4500, "VideoRect", kRect},
        {4501, "FisheyeDewarpMode", kDewarpMode},
        {4502, "FisheyeDewarpModeParam",
         "<FisheyeDewarpModeParam VersionId=\"1\" FisheyeVideoMode=\"2\" DewarpMode=\"3\" />\n"},
        {4503, "FisheyeMountAbility",
         "<FisheyeMountAbility>\n" + indentedLines(kMountTypes, 1) + "</FisheyeMountAbility>\n"},
        {4504, "FisheyeMountParam", "<FisheyeMountParam FisheyeMountType=\"2\" />\n"},
        {4505, "FisheyePTZPreset",
         "<FisheyePTZPreset CameraId=\"1\" DewarpMode=\"2\" PtzId=\"3\" PresetId=\"4\" "
         "PresetName=\"name of exactly thirty-three char\" />\n"},
        {4506, "FisheyeRegionDewarp",
         "<FisheyeRegionDewarp DewarpMode=\"5\">\n\t<RegionDewarpList>\n"
         "\t\t<RegionDewarp RegionID=\"1\" ZoomInFlag=\"true\" />\n"
         "\t\t<RegionDewarp RegionID=\"2\" ZoomInFlag=\"false\" />\n\t</RegionDewarpList>\n</FisheyeRegionDewarp>\n"},
        {4507, "FisheyeVideoAbility", videoAbility()},
        {4508, "FisheyeVideoLayout", layout()},
        {4509, "RegionDewarp", "<RegionDewarp RegionID=\"3\" ZoomInFlag=\"true\" />\n"},
        {4510, "FisheyeAbility",
         "<FisheyeAbility FisheyeSupportFlag=\"true\">\n\t<FishMountAbility>\n" + indentedLines(kMountTypes, 2) +
             "\t</FishMountAbility>\n\t<FisheyeVideoAbilityList>\n" + indentedLines(videoAbility(), 2) +
             "\t</FisheyeVideoAbilityList>\n</FisheyeAbility>\n"},
        {4513, "FisheyeParam",
         "<FisheyeParam>\n\t<FisheyeDewarpModeParam VersionId=\"2\" FisheyeVideoMode=\"1\" DewarpMode=\"7\" />\n"
         "\t<FisheyeMountParam FisheyeMountType=\"3\" />\n</FisheyeParam>\n"},
        {4514, "FisheyeVideoLayoutSupport",
         "<FisheyeVideoLayoutSupport SensorSize=\"5\" width=\"2048\" height=\"1536\">\n"
         "\t<FisheyeVideoLayoutList>\n" +
             indentedLines(layout(), 2) + "\t</FisheyeVideoLayoutList>\n</FisheyeVideoLayoutSupport>\n",
         nullptr, kLayoutSupportLines},
    };
    return all;
}

// The area description passed to the shared registration and round-trip helpers. nestedOnly holds
// type ids that have no entry in ptzSamples; among them are 1804 to 1809 and 4511 and 4512, which
// HardwareItemsTest reports for the hardware holders and items.
const RegistryArea kPtzArea{
    .area = DomainArea::Ptz,
    .registerDomains = registerPtzDomains,
    .entries = 64,
    .nestedOnly = {244, 1804, 1805, 1806, 1807, 1808, 1809, 1879, 1880, 1881,
                   1882, 1883, 1884, 1885, 1886, 1887, 1888, 4511, 4512},
};

// A nested-only record read by its single form from `xml` and written back
// into an element of the same tag; then twice as a list.
template <class T>
void roundTripAlone(const char* tag, const std::string& xml)
{
    // Failures are labelled with the tag.
    SCOPED_TRACE(tag);
    T record;
    // The single form is read from xml. Writing it back under the same tag must reproduce the
    // input exactly.
    ASSERT_TRUE(readInto(xml, record));
    EXPECT_EQ(written(record, tag), xml);
    std::vector<T> two;
    // registryListOfTwo wraps two copies of xml under a List element. The second item must write
    // back to the same text, so the list reader fills each item completely.
    Node list = element(registryListOfTwo("List", xml));
    ASSERT_TRUE(typename T::Xml().parseList(list, two));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(written(two[1], tag), xml);
}
} // namespace

TEST(PtzRegistry, RegistrationMatchesTheTypeTable)
{
    // Registration is checked against the area description and the samples together.
    expectAreaRegistration(kPtzArea, ptzSamples());

    // "PTZParam" makes the serial line, never the hardware holder.
    std::unique_ptr<BaseDomain> line(DomainFactory::createDomain("PTZParam"));
    // Asserting first keeps a null result from being dereferenced, since createDomain can return
    // null (see the ScanAbilityParam check).
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getDomainType(), 245);
}

// The layout support mapper prints as it goes; nothing else does. Lists go
// under the record's element name followed by "List" ("PTZNorthList",
// "PTZSpeedParamList", "PTZTraceCmdItemList" and "ScanAbilityParamV2List"
// included).
TEST(PtzRegistry, EveryRecordRoundTrips)
{
    // Every sample is read and written back through the registry, using the same area and samples
    // as the registration test.
    expectAreaRoundTrips(kPtzArea, ptzSamples());
}

// The four list types whose creation key differs from the tag they are
// written with read a list under either tag and write it under the latter;
// the single scan limits travel as "ScanAbilityParamV2", their items as
// "ScanAbilityParam".
TEST(PtzRegistry, ListKeysAndWrittenTags)
{
    // key is the name passed to createDomain; written is the tag the encoder uses for the list;
    // typeId is the type of the list's elements; item is the text of one element.
    struct Alias
    {
        const char* key;
        const char* written;
        int typeId;
        std::string item;
    };
    const std::vector<Alias> aliases = {
        {"PTZNorthV2List", "PTZNorthList", 242, "<PTZNorth NorthPos=\"90\" />\n"},
        {"PTZSpeedParamV2List", "PTZSpeedParamList", 254, speedParam()},
        {"PTZTraceCmdItemV1List", "PTZTraceCmdItemList", 265, kTraceCmd},
        {"ScanAbilityParamList", "ScanAbilityParamV2List", 302,
         "<ScanAbilityParam MaxScanNum=\"2\" ScanBeginID=\"1\" ScanEndID=\"2\" Enable=\"false\" />\n"},
    };
    for (const Alias& a : aliases) {
        SCOPED_TRACE(a.key);
        // Creating by the key and creating by the written tag both give a list whose elements have
        // typeId.
        std::unique_ptr<BaseDomain> byKey(DomainFactory::createDomain(a.key));
        std::unique_ptr<BaseDomain> byTag(DomainFactory::createDomain(a.written));
        ASSERT_NE(byKey, nullptr);
        ASSERT_NE(byTag, nullptr);
        EXPECT_EQ(listElementTypeId(*byKey), a.typeId);
        EXPECT_EQ(listElementTypeId(*byTag), a.typeId);
        // A list decoded under the key is encoded under the written tag, with the same two items.
        registryDecode(registryListOfTwo(a.key, a.item), *byKey, a.key);
        EXPECT_EQ(registryEncode(*byKey), registryListOfTwo(a.written, a.item));
    }

    std::unique_ptr<BaseDomain> scan(DomainFactory::createDomain("ScanAbilityParamV2"));
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->getDomainType(), 302);
    // "ScanAbilityParam" is the tag of the list items, yet creating by that name gives null.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain("ScanAbilityParam")), nullptr);
    // rfind starting at position 0 matches only at the start, so the check passes only if the
    // encoded text begins with the ScanAbilityParamV2 element.
    EXPECT_EQ(registryEncode(*scan).rfind("<ScanAbilityParamV2 ", 0), 0u);
}

TEST(PtzRegistry, HardwareHoldersThroughTheirOwnForms)
{
    // The internal holder travels under the tag "PTZParam". Its list holds one kPTZParam line,
    // indented two tabs.
    roundTripAlone<InternalPTZParam>(
        "PTZParam", "<PTZParam InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"true\" OSDSupportFlag=\"false\" "
                    "CtrlType=\"2\">\n\t<PTZParamList>\n\t\t" +
                        kPTZParam + "\t</PTZParamList>\n</PTZParam>\n");
    // The virtual holder uses the tag VirtualPTZ. Its one item is written as VirtualPTZParamItem.
    roundTripAlone<VirtualPTZParam>(
        "VirtualPTZ",
        "<VirtualPTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"true\" "
        "VirtualPTZType=\"1\">\n\t<VirtualPTZParamList>\n"
        "\t\t<VirtualPTZParamItem PTZEnableFlag=\"true\" CameraId=\"2\" PTZDeviceId=\"3\" PTZProtocol=\"4\" "
        "VirtualUARTId=\"5\" />\n\t</VirtualPTZParamList>\n</VirtualPTZ>\n");
    // Two fisheye items with different flags show that the second list item is read with its own
    // values.
    roundTripAlone<FisheyePTZParam>(
        "FisheyePTZ",
        "<FisheyePTZ InternalFlag=\"true\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"true\">\n"
        "\t<FisheyePTZParamList>\n\t\t<FisheyePTZParamItem PTZEnableFlag=\"true\" CameraId=\"6\" PTZDeviceId=\"7\" />\n"
        "\t\t<FisheyePTZParamItem PTZEnableFlag=\"false\" CameraId=\"8\" PTZDeviceId=\"9\" />\n"
        "\t</FisheyePTZParamList>\n</FisheyePTZ>\n");
    // The control-device holder's item carries a PTZControlId as well as the shared PTZ fields.
    roundTripAlone<PTZControlDeviceParam>(
        "PTZControlDeviceParam",
        "<PTZControlDeviceParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"true\" "
        "OSDSupportFlag=\"false\">\n\t<PTZControlDeviceParamList>\n"
        "\t\t<PTZControlDeviceParamItem PTZEnableFlag=\"true\" CameraId=\"1\" PTZDeviceId=\"2\" PTZProtocol=\"3\" "
        "PTZControlId=\"4\" />\n\t</PTZControlDeviceParamList>\n</PTZControlDeviceParam>\n");
    // A negative VmotoRangeAngle and a non-empty DevicePath must both come back unchanged, in the
    // writer's attribute order.
    roundTripAlone<PTZControlDeviceItem>(
        "PTZControlDeviceItem",
        "<PTZControlDeviceItem ID=\"1\" DevicePath=\"/dev/ttyS2\" DeviceAddr=\"12\" Speedkbps=\"115\" MaxSpeed=\"64\" "
        "HmotoRangeAngle=\"360\" VmotoRangeAngle=\"-90\" InternalFlag=\"true\" />\n");
}

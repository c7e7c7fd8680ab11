// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand; list items carry the record's class name ("BlindAreaInfo" for the
// items of "BlindAreaInfoV2List").

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImageDomains.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// Shared samples, each the exact text a record prints, including the trailing newline. Larger
// samples embed them, so one piece of text checks a record both on its own and nested.
const std::string kAreaParam = "<AreaParam TopX=\"16\" TopY=\"32\" Width=\"320\" Height=\"240\" />\n";
const std::string kColorParam = "<ColorParam Red=\"10\" Green=\"20\" Blue=\"30\" Alpha=\"128\" />\n";
const std::string kOSDInfo =
    "<OSDInfo AreaID=\"2\" ArrowID=\"1\" Type=\"3\" EnableFlag=\"true\" ShowMode=\"1\" Info=\"Gate 1\" />\n";
const std::string kOSDPrintTime = "<OSDPrintTime OSDType=\"2\" Time=\"1\" />\n";
const std::string kAudioInType =
    "<AudioInType AudioInTypeId=\"1\" AudioInTypeName=\"mic\" AudioInVolMax=\"100\" AudioInVolMin=\"1\" />\n";
const std::string kAudioOutType =
    "<AudioOutType AudioOutTypeId=\"2\" AudioOutTypeName=\"speaker\" AudioOutVolMax=\"90\" "
    "AudioOutVolMin=\"10\" />\n";
const std::string kAudioEncodeType =
    "<AudioEncodeType AudioEncodeTypeId=\"3\" AudioEncodeTypeMode=\"1\" AudioEncodeTypeName=\"AAC\" />\n";
const std::string kAudioDecodeType =
    "<AudioDecodeType AudioDecodeTypeId=\"1\" AudioDecodeTypeMode=\"2\" AudioDecodeTypeName=\"G711U\" />\n";
// Nested records follow the six attributes as children: the colour under the tag Color, with the
// same four channels as ColorParam, and then AreaParam.
const std::string kBlindAreaParam =
    "<BlindAreaParam ChannelId=\"1\" AreaId=\"2\" EnableFlag=\"true\" AreaName=\"door\" MirrorValue=\"1\" "
    "Type=\"2\">\n"
    "\t<Color Red=\"10\" Green=\"20\" Blue=\"30\" Alpha=\"128\" />\n"
    "\t<AreaParam TopX=\"1\" TopY=\"2\" Width=\"3\" Height=\"4\" />\n"
    "</BlindAreaParam>\n";
// RGBColor items fill this record's colour list. The second BlindTypeAbility in the BlindAbility
// row shows that an empty RGBColorList is written self-closing.
const std::string kBlindTypeAbility =
    "<BlindTypeAbility BlindType=\"0\">\n"
    "\t<RGBColorList>\n"
    "\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
    "\t\t<RGBColor R=\"255\" G=\"255\" B=\"255\" />\n"
    "\t</RGBColorList>\n"
    "</BlindTypeAbility>\n";
// indentedLines shifts a standalone sample by the given number of tabs to nest it: AreaParam one
// level in, and each OSDInfo two levels in, inside OSDInfoList.
const std::string kCanvasProper =
    "<CanvasProper FrontWidth=\"16\" FrontHeight=\"32\" AlignMode=\"1\" AreaID=\"2\">\n" +
    indentedLines(kAreaParam, 1) + "\t<OSDInfoList>\n" + indentedLines(kOSDInfo, 2) +
    "\t</OSDInfoList>\n</CanvasProper>\n";
// Two identical OSDInfo items, so the round trip must keep both rather than merge them.
const std::string kVideoOSDInfo =
    "<VideoOSDInfo CameraId=\"1\">\n\t<OSDInfoList>\n" + indentedLines(kOSDInfo, 2) + indentedLines(kOSDInfo, 2) +
    "\t</OSDInfoList>\n</VideoOSDInfo>\n";
// Two colour children of the same shape under different tags, OSDFontColor and
// OSDFontInverseColor, follow the four attributes.
const std::string kOSDGlobalParam =
    "<OSDGlobalParam TimeFormatID=\"1\" OSDFontAlpha=\"128\" InverseFlag=\"true\" ChannelId=\"2\">\n"
    "\t<OSDFontColor R=\"255\" G=\"255\" B=\"255\" />\n"
    "\t<OSDFontInverseColor R=\"1\" G=\"2\" B=\"3\" />\n"
    "</OSDGlobalParam>\n";
const std::string kOSDTimeFormatType = "<OSDTimeFormatType FormatId=\"1\" Description=\"YYYY-MM-DD\" />\n";
const std::string kOSDType = "<OSDType ID=\"2\" Name=\"time\" />\n";
const std::string kVideoOSDFontType = "<VideoOSDFontType FontID=\"1\" Description=\"Song\" />\n";
// Six lists with different item forms: whole records (VideoOSDFontType, OSDType), RGBColor items
// under colour-list tags, and single-value items whose attribute repeats their tag
// (VideoOSDFontAlpha, FontSizeAbility).
const std::string kOSDFontAbility =
    "<OSDFontAbility>\n"
    "\t<VideoOSDFontTypeList>\n" + indentedLines(kVideoOSDFontType, 2) + "\t</VideoOSDFontTypeList>\n"
    "\t<VideoOSDFontColorList>\n\t\t<RGBColor R=\"255\" G=\"255\" B=\"255\" />\n\t</VideoOSDFontColorList>\n"
    "\t<VideoOSDFontAlphaList>\n"
    "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"0\" />\n"
    "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"128\" />\n"
    "\t</VideoOSDFontAlphaList>\n"
    "\t<VideoOSDFontInverseColorList>\n\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
    "\t</VideoOSDFontInverseColorList>\n"
    "\t<FontSizeAbilityList>\n\t\t<FontSizeAbility FontSizeAbility=\"16x16\" />\n\t</FontSizeAbilityList>\n"
    "\t<OSDTypeList>\n" + indentedLines(kOSDType, 2) + "\t</OSDTypeList>\n"
    "</OSDFontAbility>\n";
const std::string kOSDFormatAbility =
    "<OSDFormatAbility>\n\t<OSDFormatTypeList>\n" + indentedLines(kOSDTimeFormatType, 2) +
    "\t</OSDFormatTypeList>\n</OSDFormatAbility>\n";
// Also reused as the first item of the IrPowerList in IRPowerParamV2, whose wrapper name differs
// in case from the IR in the item tag.
const std::string kIRPowerItem = "<IRPowerItem ZoomUp=\"2\" FarIrPower=\"80\" MidIrPower=\"50\" NearIrPower=\"20\" />\n";
const std::string kWorkingMode = "<WorkingMode ModeID=\"2\" ModeName=\"night\" />\n";

// The table is a function-local static, built on the first call and shared by both tests. Each row
// gives a number, a record name and that record's exact printed text.
const std::vector<RegistrySample>& imageSamples()
{
    // Rows are sorted by their number. The AudioAbility row carries a negative code (-3) and
    // BlindAreaInfoV2 a negative TiltPosion, so signed values are part of the round trip.
    static const std::vector<RegistrySample> all = {
        {29, "AreaParam", kAreaParam},
        {31, "AudioAbility",
         "<AudioAbility InterPhoneFlag=\"true\">\n"
         "\t<AudioInTypeList>\n\t\t<AudioInType AudioInType=\"1\" />\n\t</AudioInTypeList>\n"
         "\t<AudioEncodeTypeList>\n\t\t<AudioEncodeType AudioEncodeType=\"2\" />\n"
         "\t\t<AudioEncodeType AudioEncodeType=\"-3\" />\n\t</AudioEncodeTypeList>\n"
         "\t<AudioDecodeTypeList>\n\t\t<AudioDecodeType AudioDecodeType=\"4\" />\n\t</AudioDecodeTypeList>\n"
         "</AudioAbility>\n"},
        {32, "AudioDecodeType", kAudioDecodeType},
        {33, "AudioEncodeQuality",
         "<AudioEncodeQuality FormatTag=\"6\" Channels=\"1\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"8000\" "
         "BlockAlign=\"1\" BitsPerSample=\"8\" CBSize=\"2\" EncodeType=\"2\" />\n"},
        {34, "AudioEncodeType", kAudioEncodeType},
        {35, "AudioExAbility",
         "<AudioExAbility InterPhoneFlag=\"true\" AudioInFlag=\"true\" AudioOutFlag=\"true\">\n"
         "\t<AudioInTypeList>\n" + indentedLines(kAudioInType, 2) + "\t</AudioInTypeList>\n"
         "\t<AudioOutTypeList>\n" + indentedLines(kAudioOutType, 2) + "\t</AudioOutTypeList>\n"
         "\t<AudioEncodeTypeList>\n" + indentedLines(kAudioEncodeType, 2) + "\t</AudioEncodeTypeList>\n"
         "\t<AudioDecodeTypeList>\n" + indentedLines(kAudioDecodeType, 2) + "\t</AudioDecodeTypeList>\n"
         "</AudioExAbility>\n"},
        {36, "AudioInfo",
         "<AudioInfo FormatTag=\"65535\" Channels=\"2\" SamplesPerSec=\"16000\" AvgBytesPerSec=\"64000\" "
         "BlockAlign=\"4\" BitsPerSample=\"16\" CBSize=\"22\" EncodeType=\"5\" />\n"},
        {37, "AudioInType", kAudioInType},
        {38, "AudioOutType", kAudioOutType},
        {49, "BlindAbility",
         "<BlindAbility BlindStreamID=\"2\" MaxBlindAreaNum=\"4\" BlindAreaRate=\"50\" BlindDeviceType=\"1\">\n"
         "\t<BlindTypeAbilityList>\n" + indentedLines(kBlindTypeAbility, 2) +
         "\t\t<BlindTypeAbility BlindType=\"1\">\n\t\t\t<RGBColorList />\n\t\t</BlindTypeAbility>\n"
         "\t</BlindTypeAbilityList>\n</BlindAbility>\n"},
        {50, "BlindAbilityConfigure",
         "<BlindAbilityConfigure MaxBlindAreaNum=\"4\" BlindWidth=\"64\" BlindHeight=\"48\" BlindType=\"2\" />\n"},
        {52, "BlindAreaInfoV2",
         "<BlindAreaInfoV2>\n" + indentedLines(kBlindAreaParam, 1) +
         "\t<PTZPointParam PanPosion=\"100\" TiltPosion=\"-20\" ZoomValue=\"3\" DZoomValue=\"1\" "
         "DayFocusValue=\"500\" NightFocusValue=\"510\" PTZID=\"1\" />\n"
         "</BlindAreaInfoV2>\n"},
        {53, "BlindAreaParam", kBlindAreaParam},
        {65, "CanvasProper", kCanvasProper},
        {79, "ColorParam", kColorParam},
        {109, "DeviceOSDInfo",
         "<DeviceOSDInfo PositionOSDType=\"1\">\n" + indentedLines(kOSDPrintTime, 1) + "\t<VideoOSDInfoList>\n" +
         indentedLines(kVideoOSDInfo, 2) + "\t</VideoOSDInfoList>\n</DeviceOSDInfo>\n"},
        {146, "InterPhoneRequestInfo", "<InterPhoneRequestInfo DecodeType=\"2\" DataChannelId=\"7\" />\n"},
        {151, "IRPowerItem", kIRPowerItem},
        {152, "IRPowerParamV2",
         "<IRPowerParamV2>\n\t<IrPowerList>\n" + indentedLines(kIRPowerItem, 2) +
         "\t\t<IRPowerItem ZoomUp=\"4\" FarIrPower=\"90\" MidIrPower=\"60\" NearIrPower=\"30\" />\n"
         "\t</IrPowerList>\n</IRPowerParamV2>\n"},
        {173, "LoudhailerParam",
         "<LoudhailerParam ChannelId=\"1\" LoudhailerEnableFlag=\"true\" LoudhailerType=\"2\" Volume=\"80\" />\n"},
        {187, "MosaicParam", "<MosaicParam Width=\"16\" Height=\"9\" />\n"},
        {211, "OSDAbility",
         "<OSDAbility OSDMaxNum=\"8\" CanvasMaxNum=\"4\" OSDMaxWidth=\"1920\" OSDMaxHeight=\"1080\">\n" +
         indentedLines(kOSDFontAbility, 1) + indentedLines(kOSDFormatAbility, 1) + "</OSDAbility>\n"},
        {212, "OSDFontAbility", kOSDFontAbility},
        {213, "OSDFormatAbility", kOSDFormatAbility},
        {214, "OSDGlobalParam", kOSDGlobalParam},
        {215, "OSDInfo", kOSDInfo},
        {218, "OSDPrintTime", kOSDPrintTime},
        {219, "OSDTimeFormatType", kOSDTimeFormatType},
        {292, "RGBColor", "<RGBColor R=\"255\" G=\"128\" B=\"0\" />\n"},
        {313, "SensorAbility", "<SensorAbility SensorControllerOpenType=\"2\" />\n"},
        {356, "ToneArmParam", "<ToneArmParam ChannelId=\"1\" ToneArmEnableFlag=\"true\" ToneArmType=\"3\" Volume=\"60\" />\n"},
        {380, "VideoOSDFont",
         "<VideoOSDFont CameraID=\"1\" StreamID=\"2\" FontID=\"3\" Red=\"255\" Green=\"254\" Blue=\"253\" "
         "Alpha=\"128\" Red1=\"1\" Green1=\"2\" Blue1=\"3\" Alpha1=\"64\" InverseFlag=\"true\" />\n"},
        {381, "VideoOSDFontType", kVideoOSDFontType},
        {382, "VideoOSDInfo", kVideoOSDInfo},
        {385, "VideoQuality",
         "<VideoQuality CameraId=\"1\" Contrast=\"50\" Brightness=\"60\" Hue=\"40\" Saturation=\"55\" "
         "Sharpness=\"30\" />\n"},
        {401, "WorkingMode", kWorkingMode},
        {402, "WorkingModeAbility",
         "<WorkingModeAbility>\n\t<WorkingModeList>\n" + indentedLines(kWorkingMode, 2) +
         "\t\t<WorkingMode ModeID=\"1\" ModeName=\"day\" />\n\t</WorkingModeList>\n</WorkingModeAbility>\n"},
        {1889, "AudioProcessInfo",
         "<AudioProcessInfo ModuleId=\"1\" EnableFlag=\"true\">\n\t<ProcessParamList>\n"
         "\t\t<AudioProcessParam ProcessType=\"1\" Enable=\"true\" />\n"
         "\t\t<AudioProcessParam ProcessType=\"2\" Enable=\"false\" />\n"
         "\t</ProcessParamList>\n</AudioProcessInfo>\n"},
        {1892, "OSDType", kOSDType},
        {1893, "BlindTypeAbility", kBlindTypeAbility},
        {1911, "AudioProcessAbility", "<AudioProcessAbility SupportFlag=\"true\" />\n"},
        {5072, "OSDUserParam",
         "<OSDUserParam CameraId=\"1\">\n" + indentedLines(kOSDGlobalParam, 1) + "\t<CanvasProperList>\n" +
         indentedLines(kCanvasProper, 2) + "\t</CanvasProperList>\n</OSDUserParam>\n"},
    };
    return all;
}

// Designated initializers describe the area: rows equals the 42 samples in the table, and entries
// is those 42 plus the six nestedOnly ids, 48.
const RegistryArea kImageArea{
    .area = DomainArea::Image,
    .registerDomains = registerImageDomains,
    .entries = 48,
    .nestedOnly = {1811, 1812, 1813, 1853, 1854, 1890},
    .rows = 42,
    .itemsTaggedWithClassName = true,
};

} // namespace

TEST(ImageRegistry, RegistrationMatchesTheTypeTable)
{
    // The area description and all samples go to the shared registration check.
    expectAreaRegistration(kImageArea, imageSamples());

    // The bare element names of these lists make single records.
    for (const char* name : {"BlindTypeAbility", "AudioProcessAbility", "AudioProcessInfo"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<BaseDomain> single(DomainFactory::createDomain(name));
        ASSERT_NE(single, nullptr);
        EXPECT_NE(single->getDomainType(), BaseDomain::kListTypeId);
    }
}

TEST(ImageRegistry, EveryRecordRoundTrips)
{
    // Every sample goes to the shared round-trip check, with the same area description as the
    // registration test.
    expectAreaRoundTrips(kImageArea, imageSamples());
}

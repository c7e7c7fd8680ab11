// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand; lists of two go under "<Element>List", their items under the
// record's class name, which is the element name. The samples of the tree
// roots hold every record that travels only inside others, and every
// borrowed child.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistryAreaTestSupport.h"
#include "VideoDomains.h"

using namespace rt;

namespace {

// "<Wrapper>" holding the items, indented one level below it.
std::string videoWrapper(const std::string& tag, const std::string& items)
{
    // Puts the opening tag and the closing tag on their own lines and indents the items one level
    // between them. For example, videoWrapper("ROILevelQPList", kROILevelQP) gives three lines.
    // Each piece ends in a newline, so a result can be indented again and joined to other samples
    // as it is.
    return "<" + tag + ">\n" + indentedLines(items, 1) + "</" + tag + ">\n";
}

// ---- records of this area
const std::string kAVStreamParam =
    "<AVStreamParam ChannelId=\"1\" StreamId=\"2\" StreamName=\"main\" VideoHeight=\"1080\" VideoWidth=\"1920\" "
    "FrameRate=\"25\" BitRateType=\"1\" BitRate=\"4096\" Quality=\"3\" IFrameInterval=\"50\" "
    "IFrameIntervalUnit=\"1\" VideoEncoderType=\"2\" VideoEncodeLevel=\"3\" AudioEncoderType=\"4\" />\n";
// Like every sample here, this ends in a newline with one element per line, so whole samples can
// be indented with indentedLines and joined. This record appears alone, inside UserVideoParam,
// inside CameraSVCStreamParam and inside ChannelStreamParam.
const std::string kSVCStreamParam =
    "<SVCStreamParam SourceStreamID=\"1\" SVCStreamID=\"3\" FrameSkipInterval=\"2\" SVCStreamName=\"svc\" />\n";
// FrameRate has six decimals here and in StreamConfigure but is a whole number in AVStreamParam,
// and each sample keeps its record's own form. This record appears alone, inside
// DeviceVideoEncodeQuality and EncodeQuality, and twice in CMSStreamParam's list.
const std::string kVideoEncodeQuality =
    "<VideoEncodeQuality VideoSystem=\"1\" FrameRate=\"12.500000\" ImageFormatId=\"3\" BitRateType=\"1\" "
    "BitRate=\"2048\" Quant=\"20\" IFrameInterval=\"25\" EncodeType=\"2\" Quality=\"4\" CodingFlag=\"1\" />\n";
const std::string kStreamConfigure =
    "<StreamConfigure StreamId=\"1\" StreamName=\"main\" VideoWidth=\"1920\" VideoHeight=\"1080\" "
    "FrameRate=\"25.000000\" BitRateType=\"1\" BitRate=\"4096\" Quality=\"3\" IFrameInterval=\"50\" "
    "IFrameIntervalUnit=\"1\" VideoEncoderType=\"2\" VideoEncodeLevel=\"3\" AudioEncoderType=\"4\" "
    "ResolutionId=\"7\" />\n";
// AreaParam has no row of its own. It appears one level under ROIInfoParam and three levels deep
// under OSDUserParam's CanvasProper.
const std::string kAreaParam = "<AreaParam TopX=\"16\" TopY=\"32\" Width=\"320\" Height=\"240\" />\n";
// AreaParam is a single child here, with no list wrapper, so it sits directly one level below
// ROIInfoParam.
const std::string kROIInfoParam =
    "<ROIInfoParam Name=\"door\" StreamID=\"1\" IndexID=\"2\" EnableFlag=\"true\" ROILevel=\"3\">\n" +
    indentedLines(kAreaParam, 1) + "</ROIInfoParam>\n";
// QP is negative, so the sample also carries a signed value.
const std::string kROILevelQP = "<ROILevelQP Level=\"1\" QP=\"-6\" />\n";
// The single ROILevelQP sits under a ROILevelQPList wrapper, which is itself indented under
// ROIAbility, so the item ends up two levels deep.
const std::string kROIAbility = "<ROIAbility Support=\"true\" MaxNum=\"8\" MaxScale=\"4\" MaxLevel=\"6\">\n" +
                                indentedLines(videoWrapper("ROILevelQPList", kROILevelQP), 1) + "</ROIAbility>\n";
// ROIInfoParam items come wrapped in a list here, so AreaParam ends up three levels below
// ROIConfigure.
const std::string kROIConfigure =
    "<ROIConfigure StreamID=\"1\">\n" + indentedLines(videoWrapper("ROIInfoParamList", kROIInfoParam), 1) +
    "</ROIConfigure>\n";
// This sample is written by hand with tab characters instead of indentedLines. Its
// VideoFrequencyList holds two items, so it also covers a list with more than one entry.
const std::string kVideoSystem = "<VideoSystem VideoSystemId=\"1\" VideoSystemName=\"PAL\">\n"
                                 "\t<VideoFrequencyList>\n"
                                 "\t\t<VideoFrequency VideoFrequency=\"50\" />\n"
                                 "\t\t<VideoFrequency VideoFrequency=\"25\" />\n"
                                 "\t</VideoFrequencyList>\n"
                                 "</VideoSystem>\n";
// This sample is used alone (row 1852), inside CameraVideoSystem, and as the first child of
// UserVideoParam.
const std::string kVideoSystemParam = "<VideoSystemParam VideoSystemId=\"1\" Frequency=\"50\" />\n";
const std::string kVideoResolution =
    "<VideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n";
const std::string kSourceResolutionAbility =
    "<SourceResolutionAbility ResolutionId=\"1\" SourceResolutionId=\"2\" Mode=\"3\" />\n";
// Attribute names, including Hight, are used as they stand. BitRateTypeList holds several values
// as one comma-separated attribute.
const std::string kVideoEncoderParamItem =
    "<VideoEncoderParamItem ResolutionId=\"3\" Name=\"720P\" Width=\"1280\" Hight=\"720\" MaxFrameRate=\"30\" "
    "MinFrameRate=\"1\" BitRateTypeList=\"0,1\" MaxBitRate=\"8192\" MinBitRate=\"32\" MaxQuality=\"6\" "
    "MinQuality=\"1\" MaxIFrameInterval=\"200\" MinIFrameInterval=\"1\" />\n";
// The list wrapper here is named VideoEncoderParamItem, the item's own name, while
// VideoEncoderAbilityParam below wraps the same item in VideoEncoderParamItemList.
const std::string kVideoEncoderParam =
    "<VideoEncoderParam VideoEncoderType=\"1\" EncodeTypeName=\"H264\" EncodeLevelList=\"1,2,3\">\n" +
    indentedLines(videoWrapper("VideoEncoderParamItem", kVideoEncoderParamItem), 1) + "</VideoEncoderParam>\n";
// BaseStream nests VideoEncoderParam, which nests VideoEncoderParamItem, so this one sample
// reaches three record levels. It serves as row 1870 and as a child of VideoAbilityParam.
const std::string kBaseStream = "<BaseStream StreamID=\"1\">\n" +
                                indentedLines(videoWrapper("VideoEncoderParamList", kVideoEncoderParam), 1) +
                                "</BaseStream>\n";
const std::string kSVCStreamAbility = "<SVCStreamAbility StreamId=\"3\" SourceStreamId=\"1\" Divisor=\"2\" />\n";
// ROIAbility is a bare single child, while BaseStream and SVCStreamAbility come in wrapped lists,
// in this order.
const std::string kVideoAbilityParam = "<VideoAbilityParam ChannelId=\"1\">\n" + indentedLines(kROIAbility, 1) +
                                       indentedLines(videoWrapper("BaseStreamList", kBaseStream), 1) +
                                       indentedLines(videoWrapper("SVCStreamAbilityList", kSVCStreamAbility), 1) +
                                       "</VideoAbilityParam>\n";
// EncodeLevelList is neither sorted nor all positive ("3,1,-2"), so the sample holds values in an
// order and with a sign that a round trip has to keep.
const std::string kVideoEncoderAbilityParam =
    "<VideoEncoderAbilityParam EncoderType=\"2\" VideoEncodeTotleAbility=\"8160\" EncoderName=\"H265\" "
    "EncodeLevelList=\"3,1,-2\">\n" +
    indentedLines(videoWrapper("VideoEncoderParamItemList", kVideoEncoderParamItem), 1) +
    "</VideoEncoderAbilityParam>\n";
// StreamEncodeAbilityItem is written inline. Its ResolutionId is the text D1, where other records
// carry a number.
const std::string kStreamEncodeAbility =
    "<StreamEncodeAbility StreamId=\"1\">\n" +
    indentedLines(videoWrapper("StreamEncodeAbilityItemList",
                             "<StreamEncodeAbilityItem VideoEncoderType=\"2\" ResolutionId=\"D1\" />\n"),
                1) +
    "</StreamEncodeAbility>\n";
// The parent has no row of its own. It reaches the registry only inside
// VideoResolutionAbilityConfig (row 1862), with its item written inline.
const std::string kVideoResolutionAbilityParam =
    "<VideoResolutionAbilityParam ResolutionId=\"2\">\n" +
    indentedLines(videoWrapper("VideoResolutionAbilityParamItemList",
                             "<VideoResolutionAbilityParamItem VideoSystem=\"1\" Name=\"1080P\" Width=\"1920\" "
                             "Height=\"1080\" SourceFrameRate=\"25\" />\n"),
                1) +
    "</VideoResolutionAbilityParam>\n";

// ---- borrowed records, as their own areas write them
const std::string kAudioEncodeQuality =
    "<AudioEncodeQuality FormatTag=\"6\" Channels=\"1\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"8000\" "
    "BlockAlign=\"1\" BitsPerSample=\"8\" CBSize=\"2\" EncodeType=\"2\" />\n";
// This record appears only inside OSDUserParam's CanvasProper, in an OSDInfoList indented three
// levels.
const std::string kOSDInfo =
    "<OSDInfo AreaID=\"2\" ArrowID=\"1\" Type=\"3\" EnableFlag=\"true\" ShowMode=\"1\" Info=\"Gate 1\" />\n";
// The tab-indented literal lines and the indentedLines(..., 3) pieces must agree. CanvasProper is
// written two tabs deep, so its AreaParam and OSDInfoList children are indented three levels.
const std::string kOSDUserParam =
    "<OSDUserParam CameraId=\"1\">\n"
    "\t<OSDGlobalParam TimeFormatID=\"1\" OSDFontAlpha=\"128\" InverseFlag=\"true\" ChannelId=\"2\">\n"
    "\t\t<OSDFontColor R=\"255\" G=\"255\" B=\"255\" />\n"
    "\t\t<OSDFontInverseColor R=\"1\" G=\"2\" B=\"3\" />\n"
    "\t</OSDGlobalParam>\n"
    "\t<CanvasProperList>\n"
    "\t\t<CanvasProper FrontWidth=\"16\" FrontHeight=\"32\" AlignMode=\"1\" AreaID=\"2\">\n" +
    indentedLines(kAreaParam, 3) + indentedLines(videoWrapper("OSDInfoList", kOSDInfo), 3) +
    "\t\t</CanvasProper>\n"
    "\t</CanvasProperList>\n"
    "</OSDUserParam>\n";
// This record is embedded only in UserVideoParam and holds one VideoDisplayDeviceInfo.
const std::string kVideoDisplayConfigure =
    "<VideoDisplayConfigure SupportFlag=\"true\" ShowIpFlag=\"true\" CaptureId=\"1\" InputMode=\"2\" "
    "InterPolation=\"1\" DisplayVideoSystem=\"2\" HDMISupportFlag=\"true\" DigitaltoCVBSFlag=\"true\" "
    "VideoOutSwitchFlag=\"true\">\n"
    "\t<VideoDisplayDeviceInfoList>\n"
    "\t\t<VideoDisplayDeviceInfo DeviceName=\"HDMI1\" Description=\"main\" />\n"
    "\t</VideoDisplayDeviceInfoList>\n"
    "</VideoDisplayConfigure>\n";

// One camera's video parameters with every child filled.
const std::string kUserVideoParam =
    "<UserVideoParam CameraId=\"1\" AudioChannelId=\"2\" Version=\"3\">\n" + indentedLines(kVideoSystemParam, 1) +
    "\t<SnapShotConfig SnapShotStreamId=\"2\" />\n" + indentedLines(kVideoDisplayConfigure, 1) +
    "\t<BlindAbilityConfigure MaxBlindAreaNum=\"4\" BlindWidth=\"64\" BlindHeight=\"48\" BlindType=\"2\" />\n"
    "\t<MotionDetectionAbilityConfigure MinSensitivity=\"1\" MaxSensitivity=\"100\" MaxWidthCellNumber=\"22\" "
    "MaxHeightCellNumber=\"18\" DefaultSensitivity=\"50\" DefaultWidthCellNumber=\"11\" "
    "DefaultHeightCellNumber=\"9\" />\n" +
    indentedLines(videoWrapper("VideoCaptureParamList",
                             "<VideoCaptureParam CaptureId=\"1\" ResolutionId=\"2\" Interlace=\"1\" "
                             "DeviceName=\"vi0\" VIPId=\"3\" BufferNumber=\"4\" />\n"),
                1) +
    indentedLines(videoWrapper("StreamConfigureList", kStreamConfigure), 1) +
    indentedLines(videoWrapper("ROIConfigureList", kROIConfigure), 1) +
    indentedLines(videoWrapper("SVCStreamParamList", kSVCStreamParam), 1) + indentedLines(kOSDUserParam, 1) +
    "</UserVideoParam>\n";

// The last child is a whole UserVideoParam, so UserVideoParam and all its children appear in two
// tree samples: UserVideoConfig and AVAbilityConfig.
const std::string kAVAbility =
    "<AVAbility Version=\"1\" ResetFlag=\"true\" CameraId=\"2\">\n" +
    indentedLines(videoWrapper("AudioEncodeTypeParamList",
                             "<AudioEncodeTypeParam Id=\"1\" Type=\"2\" Mode=\"1\" Description=\"G711A\" />\n"),
                1) +
    indentedLines(videoWrapper("AudioDecodeTypeParamList",
                             "<AudioDecodeTypeParam Id=\"2\" Type=\"3\" Mode=\"2\" Description=\"AAC\" />\n"),
                1) +
    "\t<VideoOutAbility VideoOutConfigurable=\"true\" SupportVideoOut=\"true\" />\n" +
    indentedLines(videoWrapper("SourceResolutionAbilityList", kSourceResolutionAbility), 1) +
    indentedLines(videoWrapper("StreamEncodeAbilityList", kStreamEncodeAbility), 1) + indentedLines(kROIAbility, 1) +
    indentedLines(videoWrapper("SVCStreamAbilityList", kSVCStreamAbility), 1) + indentedLines(kUserVideoParam, 1) +
    "</AVAbility>\n";

// Builds one row per registered record: a type id, the record's class name, and its XML sample.
const std::vector<RegistrySample>& videoSamples()
{
    // The vector is a function-local static, so it is built on the first call and all three tests
    // read the same rows. Its 41 rows run in ascending id order from 46 to 5084; with the 11
    // nestedOnly ids they make kVideoArea's 52 entries. CMSStreamParam's list holds two items.
    // ChannelStreamParam wraps its lists in "...Vec" tags. CameraInfo and InetAddr are written by
    // hand.
    static const std::vector<RegistrySample> all = {
        {46, "AVStreamParam", kAVStreamParam},
        {48, "BitrateType", "<BitrateType BitrateTypeId=\"1\" BitrateTypeName=\"VBR\" />\n"},
        {78, "CMSStreamParam",
         "<CMSStreamParam ChannelId=\"3\">\n" +
             indentedLines(videoWrapper("VideoEncodeQualityList", kVideoEncodeQuality + kVideoEncodeQuality), 1) +
             "</CMSStreamParam>\n"},
        {89, "DataChannelRequesInfo", "<DataChannelRequesInfo TransferProtocol=\"2\" ChannelType=\"1\" />\n"},
        {99, "DeviceAVStreamParam",
         "<DeviceAVStreamParam DeviceId=\"dev-1\">\n" +
             indentedLines(videoWrapper("AVStreamParamList", kAVStreamParam), 1) + "</DeviceAVStreamParam>\n"},
        {104, "DeviceImageFormat", "<DeviceImageFormat DeviceId=\"dev-1\" CameraId=\"2\" ImageFormatId=\"3\" />\n"},
        {115, "DeviceROIInfoParam",
         "<DeviceROIInfoParam>\n\t<CameraInfo DeviceId=\"dev-1\" CameraId=\"2\" />\n" +
             indentedLines(videoWrapper("ROIInfoParamList", kROIInfoParam), 1) + "</DeviceROIInfoParam>\n"},
        {119, "CameraVideoSystem",
         "<CameraVideoSystem ChannelId=\"2\">\n" + indentedLines(kVideoSystemParam, 1) + "</CameraVideoSystem>\n"},
        {121, "DeviceVideoEncodeQuality",
         "<DeviceVideoEncodeQuality CameraID=\"2\">\n" +
             indentedLines(videoWrapper("VideoEncodeQualityList", kVideoEncodeQuality), 1) +
             "</DeviceVideoEncodeQuality>\n"},
        {129, "EncodeQuality",
         "<EncodeQuality CameraId=\"2\">\n" + indentedLines(kVideoEncodeQuality, 1) +
             indentedLines(kAudioEncodeQuality, 1) + "</EncodeQuality>\n"},
        {143, "ImageFormat", "<ImageFormat ImageFormatId=\"3\" ImageFormatName=\"D1\" />\n"},
        {290, "Resolution", "<Resolution ResolutionId=\"4\" ResolutionName=\"CIF\" />\n"},
        {293, "ROIAbility", kROIAbility},
        {294, "ROIConfigure", kROIConfigure},
        {295, "ROIInfoParam", kROIInfoParam},
        {333, "SourceResolution",
         "<SourceResolution CameraId=\"1\">\n" + indentedLines(kVideoSystem, 1) + indentedLines(kVideoResolution, 1) +
             "</SourceResolution>\n"},
        {334, "SourceResolutionAbility", kSourceResolutionAbility},
        {339, "StreamConfigure", kStreamConfigure},
        {340, "StreamEncodeAbility", kStreamEncodeAbility},
        {341, "StreamlInfo", "<StreamlInfo ChannelId=\"1\" StreamId=\"2\" />\n"},
        {346, "SVCStreamParam", kSVCStreamParam},
        {369, "VideoAbility", "<VideoAbility>\n" +
                                  indentedLines(videoWrapper("VideoAbilityParamList", kVideoAbilityParam), 1) +
                                  "</VideoAbility>\n"},
        {371, "VideoChannelStatistic",
         "<VideoChannelStatistic CameraId=\"1\" RecordStatus=\"1\" CaptureStatus=\"255\" SignalStatus=\"2\" "
         "HardwareStatus=\"3\" BitRate=\"512\" />\n"},
        {375, "VideoEncodeQuality", kVideoEncodeQuality},
        {378, "VideoInfo",
         "<VideoInfo BitRate=\"4096\" BitErrorRate=\"1\" TimePerFrame=\"40\" Size=\"40\" Width=\"1920\" "
         "Height=\"1080\" Planes=\"1\" BitCount=\"24\" Compression=\"875967048\" SizeImage=\"6220800\" "
         "XPelsPerMeter=\"2\" YPelsPerMeter=\"3\" ClrUsed=\"4\" ClrImportant=\"5\" SPS_PPSData=\"Z0IAHpWoLQ\" "
         "SPS_PPSDataLen=\"10\" />\n"},
        {386, "VideoResolution", kVideoResolution},
        {388, "VideoStreamRequestInfo",
         "<VideoStreamRequestInfo CameraId=\"1\" StreamId=\"2\" Mode=\"3\" DataChannelId=\"4\" />\n"},
        {389, "VideoStreamResponseInfo",
         "<VideoStreamResponseInfo ConsumerId=\"7\">\n\t<InetAddr IP=\"192.168.1.10\" PORT=\"554\" IPProtoVer=\"1\" />\n" +
             indentedLines(kAVStreamParam, 1) + "</VideoStreamResponseInfo>\n"},
        {390, "VideoSystem", kVideoSystem},
        {420, "CameraSVCStreamParam",
         "<CameraSVCStreamParam ChannelID=\"4\">\n" +
             indentedLines(videoWrapper("SVCStreamParamList", kSVCStreamParam), 1) + "</CameraSVCStreamParam>\n"},
        {421, "CameraROIInfoParam",
         "<CameraROIInfoParam ChannelID=\"3\">\n" + indentedLines(videoWrapper("ROIInfoParamList", kROIInfoParam), 1) +
             "</CameraROIInfoParam>\n"},
        {1104, "VideoStreamParamReq",
         "<VideoStreamParamReq ChannelId=\"1\" StreamId=\"2\" DataChannelId=\"4\" Mode=\"3\" />\n"},
        {1850, "AVAbilityConfig",
         "<AVAbilityConfig>\n" + indentedLines(videoWrapper("AVAbilityList", kAVAbility), 1) + "</AVAbilityConfig>\n"},
        {1852, "VideoSystemParam", kVideoSystemParam},
        {1858, "ROILevelQP", kROILevelQP},
        {1862, "VideoResolutionAbilityConfig",
         "<VideoResolutionAbilityConfig>\n" + indentedLines(videoWrapper("VideoSystemList", kVideoSystem), 1) +
             indentedLines(videoWrapper("VideoResolutionAbilityParamList", kVideoResolutionAbilityParam), 1) +
             "</VideoResolutionAbilityConfig>\n"},
        {1865, "VideoEncoderAbilityConfig",
         "<VideoEncoderAbilityConfig Version=\"2\" ResetFlag=\"true\">\n" +
             indentedLines(videoWrapper("VideoEncoderAbilityParamList", kVideoEncoderAbilityParam), 1) +
             "</VideoEncoderAbilityConfig>\n"},
        {1870, "BaseStream", kBaseStream},
        {1873, "UserVideoConfig",
         "<UserVideoConfig>\n" + indentedLines(videoWrapper("UserVideoParamList", kUserVideoParam), 1) +
             "</UserVideoConfig>\n"},
        {5007, "ChannelStreamParam",
         "<ChannelStreamParam ChannelID=\"2\">\n" + indentedLines(videoWrapper("AVStreamParamVec", kAVStreamParam), 1) +
             indentedLines(videoWrapper("SVCStreamParamVec", kSVCStreamParam), 1) + "</ChannelStreamParam>\n"},
        {5084, "StreamId", "<StreamId Id=\"3\" />\n"},
    };
    // The static is returned by const reference, so no call copies it and the rows stay valid for
    // the whole run.
    return all;
}

// The rows in type-id order, then the nested-only records in type-id order.
const RegistryArea kVideoArea{
    .area = DomainArea::Video,
    .registerDomains = registerVideoDomains,
    .entries = 52,
    .nestedOnly = {58, 1851, 1856, 1859, 1863, 1864, 1866, 1867, 1872, 1874, 1969},
    .rows = 41,
    .order = RegistrationOrder::RowsThenNestedInIdOrder,
};

} // namespace

// Passes the area description and the rows to expectAreaRegistration from
// RegistryAreaTestSupport.h. The counts in kVideoArea agree with the table: 41 rows plus 11
// nested-only ids give 52 entries.
TEST(VideoRegistry, RegistrationMatchesTheTypeTable)
{
    expectAreaRegistration(kVideoArea, videoSamples());
}

// Sends every row through the shared round-trip check, including the large tree roots whose
// samples embed the nested and borrowed records.
TEST(VideoRegistry, EveryRecordRoundTrips)
{
    expectAreaRoundTrips(kVideoArea, videoSamples());
}

// The tree roots' samples hold one of every record that travels only inside
// others, and every borrowed child.
TEST(VideoRegistry, TreeSamplesHoldEveryNestedRecord)
{
    // Joining every sample into one string lets a single search find a tag at any depth, in
    // whichever root carries it.
    std::string all;
    for (const RegistrySample& s : videoSamples())
        all += s.xml;
    // This is the list of 24 tags: records with no row of their own and the borrowed children.
    // Only their presence is checked, not where in a tree they sit or how often they appear.
    for (const char* tag :
         {"UserVideoParam", "AVAbility", "StreamEncodeAbilityItem", "SVCStreamAbility", "VideoResolutionAbilityParam",
          "VideoResolutionAbilityParamItem", "VideoEncoderAbilityParam", "VideoEncoderParamItem", "VideoEncoderParam",
          "VideoAbilityParam", "VideoCaptureParam", "AudioEncodeTypeParam", "AudioDecodeTypeParam", "VideoOutAbility",
          "SnapShotConfig", "VideoDisplayConfigure", "VideoDisplayDeviceInfo", "BlindAbilityConfigure",
          "MotionDetectionAbilityConfigure", "OSDUserParam", "AudioEncodeQuality", "AreaParam", "CameraInfo",
          "InetAddr"}) {
        // SCOPED_TRACE adds the tag to any failure message, since the loop's check alone would not
        // say which tag is missing.
        SCOPED_TRACE(tag);
        // The search string is "<", the tag and a space, so a tag counts only when an attribute
        // follows it. "<VideoEncoderParam " does not match inside "<VideoEncoderParamItem ", and
        // wrappers such as "<SVCStreamAbilityList>" never match. A record written with no
        // attributes could not be found this way.
        EXPECT_NE(all.find(std::string("<") + tag + " "), std::string::npos);
    }
}

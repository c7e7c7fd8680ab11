// The area's registration and a round trip of every record of the area
// through the registry: create by element name -> decode a sample element
// written out by hand -> encode -> the same text; the same for a list of two
// under "<Element>List", and for a default record. The samples of the tree
// roots hold every record that travels only inside others, and every
// borrowed child.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DomainContainer.h"
#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "DomainXmlFactory.h"
#include "RecordTestSupport.h"
#include "VideoDomains.h"

using namespace rt;

namespace {

struct VideoSample
{
    int typeId;
    const char* element;
    std::string xml;  // one record with values that differ from the defaults
};

// Every line of `text` indented by `depth` tabs.
std::string videoIndent(const std::string& text, int depth)
{
    const std::string tabs(static_cast<std::size_t>(depth), '\t');
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        out += tabs + text.substr(start, end - start + 1);
        start = end + 1;
    }
    return out;
}

// "<Wrapper>" holding the items, indented one level below it.
std::string videoWrapper(const std::string& tag, const std::string& items)
{
    return "<" + tag + ">\n" + videoIndent(items, 1) + "</" + tag + ">\n";
}

// ---- records of this area
const std::string kAVStreamParam =
    "<AVStreamParam ChannelId=\"1\" StreamId=\"2\" StreamName=\"main\" VideoHeight=\"1080\" VideoWidth=\"1920\" "
    "FrameRate=\"25\" BitRateType=\"1\" BitRate=\"4096\" Quality=\"3\" IFrameInterval=\"50\" "
    "IFrameIntervalUnit=\"1\" VideoEncoderType=\"2\" VideoEncodeLevel=\"3\" AudioEncoderType=\"4\" />\n";
const std::string kSVCStreamParam =
    "<SVCStreamParam SourceStreamID=\"1\" SVCStreamID=\"3\" FrameSkipInterval=\"2\" SVCStreamName=\"svc\" />\n";
const std::string kVideoEncodeQuality =
    "<VideoEncodeQuality VideoSystem=\"1\" FrameRate=\"12.500000\" ImageFormatId=\"3\" BitRateType=\"1\" "
    "BitRate=\"2048\" Quant=\"20\" IFrameInterval=\"25\" EncodeType=\"2\" Quality=\"4\" CodingFlag=\"1\" />\n";
const std::string kStreamConfigure =
    "<StreamConfigure StreamId=\"1\" StreamName=\"main\" VideoWidth=\"1920\" VideoHeight=\"1080\" "
    "FrameRate=\"25.000000\" BitRateType=\"1\" BitRate=\"4096\" Quality=\"3\" IFrameInterval=\"50\" "
    "IFrameIntervalUnit=\"1\" VideoEncoderType=\"2\" VideoEncodeLevel=\"3\" AudioEncoderType=\"4\" "
    "ResolutionId=\"7\" />\n";
const std::string kAreaParam = "<AreaParam TopX=\"16\" TopY=\"32\" Width=\"320\" Height=\"240\" />\n";
const std::string kROIInfoParam =
    "<ROIInfoParam Name=\"door\" StreamID=\"1\" IndexID=\"2\" EnableFlag=\"true\" ROILevel=\"3\">\n" +
    videoIndent(kAreaParam, 1) + "</ROIInfoParam>\n";
const std::string kROILevelQP = "<ROILevelQP Level=\"1\" QP=\"-6\" />\n";
const std::string kROIAbility = "<ROIAbility Support=\"true\" MaxNum=\"8\" MaxScale=\"4\" MaxLevel=\"6\">\n" +
                                videoIndent(videoWrapper("ROILevelQPList", kROILevelQP), 1) + "</ROIAbility>\n";
const std::string kROIConfigure =
    "<ROIConfigure StreamID=\"1\">\n" + videoIndent(videoWrapper("ROIInfoParamList", kROIInfoParam), 1) +
    "</ROIConfigure>\n";
const std::string kVideoSystem = "<VideoSystem VideoSystemId=\"1\" VideoSystemName=\"PAL\">\n"
                                 "\t<VideoFrequencyList>\n"
                                 "\t\t<VideoFrequency VideoFrequency=\"50\" />\n"
                                 "\t\t<VideoFrequency VideoFrequency=\"25\" />\n"
                                 "\t</VideoFrequencyList>\n"
                                 "</VideoSystem>\n";
const std::string kVideoSystemParam = "<VideoSystemParam VideoSystemId=\"1\" Frequency=\"50\" />\n";
const std::string kVideoResolution =
    "<VideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n";
const std::string kSourceResolutionAbility =
    "<SourceResolutionAbility ResolutionId=\"1\" SourceResolutionId=\"2\" Mode=\"3\" />\n";
const std::string kVideoEncoderParamItem =
    "<VideoEncoderParamItem ResolutionId=\"3\" Name=\"720P\" Width=\"1280\" Hight=\"720\" MaxFrameRate=\"30\" "
    "MinFrameRate=\"1\" BitRateTypeList=\"0,1\" MaxBitRate=\"8192\" MinBitRate=\"32\" MaxQuality=\"6\" "
    "MinQuality=\"1\" MaxIFrameInterval=\"200\" MinIFrameInterval=\"1\" />\n";
const std::string kVideoEncoderParam =
    "<VideoEncoderParam VideoEncoderType=\"1\" EncodeTypeName=\"H264\" EncodeLevelList=\"1,2,3\">\n" +
    videoIndent(videoWrapper("VideoEncoderParamItem", kVideoEncoderParamItem), 1) + "</VideoEncoderParam>\n";
const std::string kBaseStream = "<BaseStream StreamID=\"1\">\n" +
                                videoIndent(videoWrapper("VideoEncoderParamList", kVideoEncoderParam), 1) +
                                "</BaseStream>\n";
const std::string kSVCStreamAbility = "<SVCStreamAbility StreamId=\"3\" SourceStreamId=\"1\" Divisor=\"2\" />\n";
const std::string kVideoAbilityParam = "<VideoAbilityParam ChannelId=\"1\">\n" + videoIndent(kROIAbility, 1) +
                                       videoIndent(videoWrapper("BaseStreamList", kBaseStream), 1) +
                                       videoIndent(videoWrapper("SVCStreamAbilityList", kSVCStreamAbility), 1) +
                                       "</VideoAbilityParam>\n";
const std::string kVideoEncoderAbilityParam =
    "<VideoEncoderAbilityParam EncoderType=\"2\" VideoEncodeTotleAbility=\"8160\" EncoderName=\"H265\" "
    "EncodeLevelList=\"3,1,-2\">\n" +
    videoIndent(videoWrapper("VideoEncoderParamItemList", kVideoEncoderParamItem), 1) +
    "</VideoEncoderAbilityParam>\n";
const std::string kStreamEncodeAbility =
    "<StreamEncodeAbility StreamId=\"1\">\n" +
    videoIndent(videoWrapper("StreamEncodeAbilityItemList",
                             "<StreamEncodeAbilityItem VideoEncoderType=\"2\" ResolutionId=\"D1\" />\n"),
                1) +
    "</StreamEncodeAbility>\n";
const std::string kVideoResolutionAbilityParam =
    "<VideoResolutionAbilityParam ResolutionId=\"2\">\n" +
    videoIndent(videoWrapper("VideoResolutionAbilityParamItemList",
                             "<VideoResolutionAbilityParamItem VideoSystem=\"1\" Name=\"1080P\" Width=\"1920\" "
                             "Height=\"1080\" SourceFrameRate=\"25\" />\n"),
                1) +
    "</VideoResolutionAbilityParam>\n";

// ---- borrowed records, as their own areas write them
const std::string kAudioEncodeQuality =
    "<AudioEncodeQuality FormatTag=\"6\" Channels=\"1\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"8000\" "
    "BlockAlign=\"1\" BitsPerSample=\"8\" CBSize=\"2\" EncodeType=\"2\" />\n";
const std::string kOSDInfo =
    "<OSDInfo AreaID=\"2\" ArrowID=\"1\" Type=\"3\" EnableFlag=\"true\" ShowMode=\"1\" Info=\"Gate 1\" />\n";
const std::string kOSDUserParam =
    "<OSDUserParam CameraId=\"1\">\n"
    "\t<OSDGlobalParam TimeFormatID=\"1\" OSDFontAlpha=\"128\" InverseFlag=\"true\" ChannelId=\"2\">\n"
    "\t\t<OSDFontColor R=\"255\" G=\"255\" B=\"255\" />\n"
    "\t\t<OSDFontInverseColor R=\"1\" G=\"2\" B=\"3\" />\n"
    "\t</OSDGlobalParam>\n"
    "\t<CanvasProperList>\n"
    "\t\t<CanvasProper FrontWidth=\"16\" FrontHeight=\"32\" AlignMode=\"1\" AreaID=\"2\">\n" +
    videoIndent(kAreaParam, 3) + videoIndent(videoWrapper("OSDInfoList", kOSDInfo), 3) +
    "\t\t</CanvasProper>\n"
    "\t</CanvasProperList>\n"
    "</OSDUserParam>\n";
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
    "<UserVideoParam CameraId=\"1\" AudioChannelId=\"2\" Version=\"3\">\n" + videoIndent(kVideoSystemParam, 1) +
    "\t<SnapShotConfig SnapShotStreamId=\"2\" />\n" + videoIndent(kVideoDisplayConfigure, 1) +
    "\t<BlindAbilityConfigure MaxBlindAreaNum=\"4\" BlindWidth=\"64\" BlindHeight=\"48\" BlindType=\"2\" />\n"
    "\t<MotionDetectionAbilityConfigure MinSensitivity=\"1\" MaxSensitivity=\"100\" MaxWidthCellNumber=\"22\" "
    "MaxHeightCellNumber=\"18\" DefaultSensitivity=\"50\" DefaultWidthCellNumber=\"11\" "
    "DefaultHeightCellNumber=\"9\" />\n" +
    videoIndent(videoWrapper("VideoCaptureParamList",
                             "<VideoCaptureParam CaptureId=\"1\" ResolutionId=\"2\" Interlace=\"1\" "
                             "DeviceName=\"vi0\" VIPId=\"3\" BufferNumber=\"4\" />\n"),
                1) +
    videoIndent(videoWrapper("StreamConfigureList", kStreamConfigure), 1) +
    videoIndent(videoWrapper("ROIConfigureList", kROIConfigure), 1) +
    videoIndent(videoWrapper("SVCStreamParamList", kSVCStreamParam), 1) + videoIndent(kOSDUserParam, 1) +
    "</UserVideoParam>\n";

const std::string kAVAbility =
    "<AVAbility Version=\"1\" ResetFlag=\"true\" CameraId=\"2\">\n" +
    videoIndent(videoWrapper("AudioEncodeTypeParamList",
                             "<AudioEncodeTypeParam Id=\"1\" Type=\"2\" Mode=\"1\" Description=\"G711A\" />\n"),
                1) +
    videoIndent(videoWrapper("AudioDecodeTypeParamList",
                             "<AudioDecodeTypeParam Id=\"2\" Type=\"3\" Mode=\"2\" Description=\"AAC\" />\n"),
                1) +
    "\t<VideoOutAbility VideoOutConfigurable=\"true\" SupportVideoOut=\"true\" />\n" +
    videoIndent(videoWrapper("SourceResolutionAbilityList", kSourceResolutionAbility), 1) +
    videoIndent(videoWrapper("StreamEncodeAbilityList", kStreamEncodeAbility), 1) + videoIndent(kROIAbility, 1) +
    videoIndent(videoWrapper("SVCStreamAbilityList", kSVCStreamAbility), 1) + videoIndent(kUserVideoParam, 1) +
    "</AVAbility>\n";

const std::vector<VideoSample>& videoSamples()
{
    static const std::vector<VideoSample> all = {
        {46, "AVStreamParam", kAVStreamParam},
        {48, "BitrateType", "<BitrateType BitrateTypeId=\"1\" BitrateTypeName=\"VBR\" />\n"},
        {78, "CMSStreamParam",
         "<CMSStreamParam ChannelId=\"3\">\n" +
             videoIndent(videoWrapper("VideoEncodeQualityList", kVideoEncodeQuality + kVideoEncodeQuality), 1) +
             "</CMSStreamParam>\n"},
        {89, "DataChannelRequesInfo", "<DataChannelRequesInfo TransferProtocol=\"2\" ChannelType=\"1\" />\n"},
        {99, "DeviceAVStreamParam",
         "<DeviceAVStreamParam DeviceId=\"dev-1\">\n" +
             videoIndent(videoWrapper("AVStreamParamList", kAVStreamParam), 1) + "</DeviceAVStreamParam>\n"},
        {104, "DeviceImageFormat", "<DeviceImageFormat DeviceId=\"dev-1\" CameraId=\"2\" ImageFormatId=\"3\" />\n"},
        {115, "DeviceROIInfoParam",
         "<DeviceROIInfoParam>\n\t<CameraInfo DeviceId=\"dev-1\" CameraId=\"2\" />\n" +
             videoIndent(videoWrapper("ROIInfoParamList", kROIInfoParam), 1) + "</DeviceROIInfoParam>\n"},
        {119, "CameraVideoSystem",
         "<CameraVideoSystem ChannelId=\"2\">\n" + videoIndent(kVideoSystemParam, 1) + "</CameraVideoSystem>\n"},
        {121, "DeviceVideoEncodeQuality",
         "<DeviceVideoEncodeQuality CameraID=\"2\">\n" +
             videoIndent(videoWrapper("VideoEncodeQualityList", kVideoEncodeQuality), 1) +
             "</DeviceVideoEncodeQuality>\n"},
        {129, "EncodeQuality",
         "<EncodeQuality CameraId=\"2\">\n" + videoIndent(kVideoEncodeQuality, 1) +
             videoIndent(kAudioEncodeQuality, 1) + "</EncodeQuality>\n"},
        {143, "ImageFormat", "<ImageFormat ImageFormatId=\"3\" ImageFormatName=\"D1\" />\n"},
        {290, "Resolution", "<Resolution ResolutionId=\"4\" ResolutionName=\"CIF\" />\n"},
        {293, "ROIAbility", kROIAbility},
        {294, "ROIConfigure", kROIConfigure},
        {295, "ROIInfoParam", kROIInfoParam},
        {333, "SourceResolution",
         "<SourceResolution CameraId=\"1\">\n" + videoIndent(kVideoSystem, 1) + videoIndent(kVideoResolution, 1) +
             "</SourceResolution>\n"},
        {334, "SourceResolutionAbility", kSourceResolutionAbility},
        {339, "StreamConfigure", kStreamConfigure},
        {340, "StreamEncodeAbility", kStreamEncodeAbility},
        {341, "StreamlInfo", "<StreamlInfo ChannelId=\"1\" StreamId=\"2\" />\n"},
        {346, "SVCStreamParam", kSVCStreamParam},
        {369, "VideoAbility", "<VideoAbility>\n" +
                                  videoIndent(videoWrapper("VideoAbilityParamList", kVideoAbilityParam), 1) +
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
             videoIndent(kAVStreamParam, 1) + "</VideoStreamResponseInfo>\n"},
        {390, "VideoSystem", kVideoSystem},
        {420, "CameraSVCStreamParam",
         "<CameraSVCStreamParam ChannelID=\"4\">\n" +
             videoIndent(videoWrapper("SVCStreamParamList", kSVCStreamParam), 1) + "</CameraSVCStreamParam>\n"},
        {421, "CameraROIInfoParam",
         "<CameraROIInfoParam ChannelID=\"3\">\n" + videoIndent(videoWrapper("ROIInfoParamList", kROIInfoParam), 1) +
             "</CameraROIInfoParam>\n"},
        {1104, "VideoStreamParamReq",
         "<VideoStreamParamReq ChannelId=\"1\" StreamId=\"2\" DataChannelId=\"4\" Mode=\"3\" />\n"},
        {1850, "AVAbilityConfig",
         "<AVAbilityConfig>\n" + videoIndent(videoWrapper("AVAbilityList", kAVAbility), 1) + "</AVAbilityConfig>\n"},
        {1852, "VideoSystemParam", kVideoSystemParam},
        {1858, "ROILevelQP", kROILevelQP},
        {1862, "VideoResolutionAbilityConfig",
         "<VideoResolutionAbilityConfig>\n" + videoIndent(videoWrapper("VideoSystemList", kVideoSystem), 1) +
             videoIndent(videoWrapper("VideoResolutionAbilityParamList", kVideoResolutionAbilityParam), 1) +
             "</VideoResolutionAbilityConfig>\n"},
        {1865, "VideoEncoderAbilityConfig",
         "<VideoEncoderAbilityConfig Version=\"2\" ResetFlag=\"true\">\n" +
             videoIndent(videoWrapper("VideoEncoderAbilityParamList", kVideoEncoderAbilityParam), 1) +
             "</VideoEncoderAbilityConfig>\n"},
        {1870, "BaseStream", kBaseStream},
        {1873, "UserVideoConfig",
         "<UserVideoConfig>\n" + videoIndent(videoWrapper("UserVideoParamList", kUserVideoParam), 1) +
             "</UserVideoConfig>\n"},
        {5007, "ChannelStreamParam",
         "<ChannelStreamParam ChannelID=\"2\">\n" + videoIndent(videoWrapper("AVStreamParamVec", kAVStreamParam), 1) +
             videoIndent(videoWrapper("SVCStreamParamVec", kSVCStreamParam), 1) + "</ChannelStreamParam>\n"},
        {5084, "StreamId", "<StreamId Id=\"3\" />\n"},
    };
    return all;
}

constexpr int kVideoNestedOnly[] = {58, 1851, 1856, 1859, 1863, 1864, 1866, 1867, 1872, 1874, 1969};

int videoEffectiveTypeId(const BaseDomain& record)
{
    return record.getDomainType() == BaseDomain::kListTypeId
               ? static_cast<const DomainContainer&>(record).getElementDomainType()
               : record.getDomainType();
}

std::string videoEncode(const BaseDomain& item)
{
    std::string tag;
    EXPECT_TRUE(DomainFactory::getDomainObjectName(&item, tag));
    Node node;
    EXPECT_TRUE(DomainXmlFactory::createDomainXmlNode(tag, &item, node)) << tag;
    return node.isNull() ? std::string() : print(node);
}

void videoDecode(const std::string& text, BaseDomain& item, const std::string& expectedName)
{
    Node node = element(text);
    std::string name;
    ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, &item)) << text;
    EXPECT_EQ(name, expectedName);
}

} // namespace

TEST(VideoRegistry, RegistrationMatchesTheTypeTable)
{
    std::vector<DomainRegistration> entries;
    registerVideoDomains(entries);
    ASSERT_EQ(entries.size(), 52u);

    std::set<int> registered;
    std::set<int> nested;
    int previous = -1;
    bool inNested = false;
    for (const DomainRegistration& e : entries) {
        SCOPED_TRACE(e.className);
        std::unique_ptr<BaseDomain> record(e.createRecord());
        EXPECT_EQ(record->getDomainType(), e.typeId);
        ASSERT_NE(e.createMapper, nullptr);
        // The rows in type-id order, then the nested-only records in type-id order.
        const bool isNested = (e.flags & DomainRegistration::NestedOnly) != 0;
        if (isNested && !inNested) {
            inNested = true;
            previous = -1;
        }
        EXPECT_EQ(isNested, inNested);
        EXPECT_GT(e.typeId, previous);
        previous = e.typeId;
        if (isNested) {
            nested.insert(e.typeId);
            EXPECT_EQ(e.createList, nullptr);
            EXPECT_EQ(findDomainTypeRow(e.typeId), nullptr);
            EXPECT_EQ(findDomainRegistration(e.typeId), nullptr);
            continue;
        }
        registered.insert(e.typeId);
        const DomainTypeRow* row = findDomainTypeRow(e.typeId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->area, DomainArea::Video);
        EXPECT_STREQ(row->elementName, e.elementName);
        EXPECT_STREQ(row->className, e.className);
        EXPECT_EQ(findDomainRegistration(e.typeId),
                  domainAreaRegistrations(DomainArea::Video)->data() + (&e - entries.data()));
        std::unique_ptr<BaseDomain> list(e.createList());
        EXPECT_EQ(videoEffectiveTypeId(*list), e.typeId);
    }
    EXPECT_EQ(nested, std::set<int>(std::begin(kVideoNestedOnly), std::end(kVideoNestedOnly)));

    std::set<int> rows;
    for (const DomainTypeRow& row : domainTypeRows())
        if (row.area == DomainArea::Video)
            rows.insert(row.typeId);
    EXPECT_EQ(registered, rows);
    EXPECT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows.size(), videoSamples().size());

    // Nested-only records are made neither by name nor by type id.
    for (const DomainRegistration& e : entries) {
        if ((e.flags & DomainRegistration::NestedOnly) == 0)
            continue;
        SCOPED_TRACE(e.className);
        Output quiet;
        EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain(e.className)), nullptr);
        EXPECT_EQ(std::unique_ptr<IDomainXml>(DomainXmlFactory::createDomainXml(e.typeId)), nullptr);
    }
}

TEST(VideoRegistry, EveryRecordRoundTrips)
{
    std::set<int> covered;
    for (const VideoSample& s : videoSamples()) {
        SCOPED_TRACE(s.element);
        covered.insert(s.typeId);

        // By element name, a record of the type.
        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(s.element));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getDomainType(), s.typeId);

        // A default record: encode -> decode into a new one -> the same text.
        const std::string defaults = videoEncode(*record);
        std::unique_ptr<BaseDomain> fresh(DomainFactory::createDomain(s.element));
        videoDecode(defaults, *fresh, s.element);
        EXPECT_EQ(videoEncode(*fresh), defaults);

        // The sample: decode -> encode gives the hand-written text back.
        videoDecode(s.xml, *record, s.element);
        EXPECT_EQ(videoEncode(*record), s.xml);

        // A list of two, under the record's name followed by "List"; its
        // items carry the record's class name, which is the element name.
        const std::string listTag = std::string(s.element) + "List";
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(listTag));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
        EXPECT_EQ(videoEffectiveTypeId(*list), s.typeId);
        const std::string listText = videoWrapper(listTag, s.xml + s.xml);
        videoDecode(listText, *list, listTag);
        EXPECT_EQ(videoEncode(*list), listText);
    }
    EXPECT_EQ(covered.size(), videoSamples().size());
}

// The tree roots' samples hold one of every record that travels only inside
// others, and every borrowed child.
TEST(VideoRegistry, TreeSamplesHoldEveryNestedRecord)
{
    std::string all;
    for (const VideoSample& s : videoSamples())
        all += s.xml;
    for (const char* tag :
         {"UserVideoParam", "AVAbility", "StreamEncodeAbilityItem", "SVCStreamAbility", "VideoResolutionAbilityParam",
          "VideoResolutionAbilityParamItem", "VideoEncoderAbilityParam", "VideoEncoderParamItem", "VideoEncoderParam",
          "VideoAbilityParam", "VideoCaptureParam", "AudioEncodeTypeParam", "AudioDecodeTypeParam", "VideoOutAbility",
          "SnapShotConfig", "VideoDisplayConfigure", "VideoDisplayDeviceInfo", "BlindAbilityConfigure",
          "MotionDetectionAbilityConfigure", "OSDUserParam", "AudioEncodeQuality", "AreaParam", "CameraInfo",
          "InetAddr"}) {
        SCOPED_TRACE(tag);
        EXPECT_NE(all.find(std::string("<") + tag + " "), std::string::npos);
    }
}

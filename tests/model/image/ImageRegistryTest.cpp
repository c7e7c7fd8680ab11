// The area's registration and a round trip of every record of the area
// through the registry: create by element name -> decode a sample element
// written out by hand -> encode -> the same text; the same for a list of two
// under "<Element>List", and for a default record.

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
#include "ImageDomains.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {

struct Sample
{
    int typeId;
    const char* element;
    std::string xml;  // one record with values that differ from the defaults
};

// Every line of `text` indented by `depth` tabs.
std::string indent(const std::string& text, int depth)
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
const std::string kBlindAreaParam =
    "<BlindAreaParam ChannelId=\"1\" AreaId=\"2\" EnableFlag=\"true\" AreaName=\"door\" MirrorValue=\"1\" "
    "Type=\"2\">\n"
    "\t<Color Red=\"10\" Green=\"20\" Blue=\"30\" Alpha=\"128\" />\n"
    "\t<AreaParam TopX=\"1\" TopY=\"2\" Width=\"3\" Height=\"4\" />\n"
    "</BlindAreaParam>\n";
const std::string kBlindTypeAbility =
    "<BlindTypeAbility BlindType=\"0\">\n"
    "\t<RGBColorList>\n"
    "\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
    "\t\t<RGBColor R=\"255\" G=\"255\" B=\"255\" />\n"
    "\t</RGBColorList>\n"
    "</BlindTypeAbility>\n";
const std::string kCanvasProper =
    "<CanvasProper FrontWidth=\"16\" FrontHeight=\"32\" AlignMode=\"1\" AreaID=\"2\">\n" + indent(kAreaParam, 1) +
    "\t<OSDInfoList>\n" + indent(kOSDInfo, 2) + "\t</OSDInfoList>\n</CanvasProper>\n";
const std::string kVideoOSDInfo =
    "<VideoOSDInfo CameraId=\"1\">\n\t<OSDInfoList>\n" + indent(kOSDInfo, 2) + indent(kOSDInfo, 2) +
    "\t</OSDInfoList>\n</VideoOSDInfo>\n";
const std::string kOSDGlobalParam =
    "<OSDGlobalParam TimeFormatID=\"1\" OSDFontAlpha=\"128\" InverseFlag=\"true\" ChannelId=\"2\">\n"
    "\t<OSDFontColor R=\"255\" G=\"255\" B=\"255\" />\n"
    "\t<OSDFontInverseColor R=\"1\" G=\"2\" B=\"3\" />\n"
    "</OSDGlobalParam>\n";
const std::string kOSDTimeFormatType = "<OSDTimeFormatType FormatId=\"1\" Description=\"YYYY-MM-DD\" />\n";
const std::string kOSDType = "<OSDType ID=\"2\" Name=\"time\" />\n";
const std::string kVideoOSDFontType = "<VideoOSDFontType FontID=\"1\" Description=\"Song\" />\n";
const std::string kOSDFontAbility =
    "<OSDFontAbility>\n"
    "\t<VideoOSDFontTypeList>\n" + indent(kVideoOSDFontType, 2) + "\t</VideoOSDFontTypeList>\n"
    "\t<VideoOSDFontColorList>\n\t\t<RGBColor R=\"255\" G=\"255\" B=\"255\" />\n\t</VideoOSDFontColorList>\n"
    "\t<VideoOSDFontAlphaList>\n"
    "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"0\" />\n"
    "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"128\" />\n"
    "\t</VideoOSDFontAlphaList>\n"
    "\t<VideoOSDFontInverseColorList>\n\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
    "\t</VideoOSDFontInverseColorList>\n"
    "\t<FontSizeAbilityList>\n\t\t<FontSizeAbility FontSizeAbility=\"16x16\" />\n\t</FontSizeAbilityList>\n"
    "\t<OSDTypeList>\n" + indent(kOSDType, 2) + "\t</OSDTypeList>\n"
    "</OSDFontAbility>\n";
const std::string kOSDFormatAbility =
    "<OSDFormatAbility>\n\t<OSDFormatTypeList>\n" + indent(kOSDTimeFormatType, 2) +
    "\t</OSDFormatTypeList>\n</OSDFormatAbility>\n";
const std::string kIRPowerItem = "<IRPowerItem ZoomUp=\"2\" FarIrPower=\"80\" MidIrPower=\"50\" NearIrPower=\"20\" />\n";
const std::string kWorkingMode = "<WorkingMode ModeID=\"2\" ModeName=\"night\" />\n";

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> all = {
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
         "\t<AudioInTypeList>\n" + indent(kAudioInType, 2) + "\t</AudioInTypeList>\n"
         "\t<AudioOutTypeList>\n" + indent(kAudioOutType, 2) + "\t</AudioOutTypeList>\n"
         "\t<AudioEncodeTypeList>\n" + indent(kAudioEncodeType, 2) + "\t</AudioEncodeTypeList>\n"
         "\t<AudioDecodeTypeList>\n" + indent(kAudioDecodeType, 2) + "\t</AudioDecodeTypeList>\n"
         "</AudioExAbility>\n"},
        {36, "AudioInfo",
         "<AudioInfo FormatTag=\"65535\" Channels=\"2\" SamplesPerSec=\"16000\" AvgBytesPerSec=\"64000\" "
         "BlockAlign=\"4\" BitsPerSample=\"16\" CBSize=\"22\" EncodeType=\"5\" />\n"},
        {37, "AudioInType", kAudioInType},
        {38, "AudioOutType", kAudioOutType},
        {49, "BlindAbility",
         "<BlindAbility BlindStreamID=\"2\" MaxBlindAreaNum=\"4\" BlindAreaRate=\"50\" BlindDeviceType=\"1\">\n"
         "\t<BlindTypeAbilityList>\n" + indent(kBlindTypeAbility, 2) +
         "\t\t<BlindTypeAbility BlindType=\"1\">\n\t\t\t<RGBColorList />\n\t\t</BlindTypeAbility>\n"
         "\t</BlindTypeAbilityList>\n</BlindAbility>\n"},
        {50, "BlindAbilityConfigure",
         "<BlindAbilityConfigure MaxBlindAreaNum=\"4\" BlindWidth=\"64\" BlindHeight=\"48\" BlindType=\"2\" />\n"},
        {52, "BlindAreaInfoV2",
         "<BlindAreaInfoV2>\n" + indent(kBlindAreaParam, 1) +
         "\t<PTZPointParam PanPosion=\"100\" TiltPosion=\"-20\" ZoomValue=\"3\" DZoomValue=\"1\" "
         "DayFocusValue=\"500\" NightFocusValue=\"510\" PTZID=\"1\" />\n"
         "</BlindAreaInfoV2>\n"},
        {53, "BlindAreaParam", kBlindAreaParam},
        {65, "CanvasProper", kCanvasProper},
        {79, "ColorParam", kColorParam},
        {109, "DeviceOSDInfo",
         "<DeviceOSDInfo PositionOSDType=\"1\">\n" + indent(kOSDPrintTime, 1) + "\t<VideoOSDInfoList>\n" +
         indent(kVideoOSDInfo, 2) + "\t</VideoOSDInfoList>\n</DeviceOSDInfo>\n"},
        {146, "InterPhoneRequestInfo", "<InterPhoneRequestInfo DecodeType=\"2\" DataChannelId=\"7\" />\n"},
        {151, "IRPowerItem", kIRPowerItem},
        {152, "IRPowerParamV2",
         "<IRPowerParamV2>\n\t<IrPowerList>\n" + indent(kIRPowerItem, 2) +
         "\t\t<IRPowerItem ZoomUp=\"4\" FarIrPower=\"90\" MidIrPower=\"60\" NearIrPower=\"30\" />\n"
         "\t</IrPowerList>\n</IRPowerParamV2>\n"},
        {173, "LoudhailerParam",
         "<LoudhailerParam ChannelId=\"1\" LoudhailerEnableFlag=\"true\" LoudhailerType=\"2\" Volume=\"80\" />\n"},
        {187, "MosaicParam", "<MosaicParam Width=\"16\" Height=\"9\" />\n"},
        {211, "OSDAbility",
         "<OSDAbility OSDMaxNum=\"8\" CanvasMaxNum=\"4\" OSDMaxWidth=\"1920\" OSDMaxHeight=\"1080\">\n" +
         indent(kOSDFontAbility, 1) + indent(kOSDFormatAbility, 1) + "</OSDAbility>\n"},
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
         "<WorkingModeAbility>\n\t<WorkingModeList>\n" + indent(kWorkingMode, 2) +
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
         "<OSDUserParam CameraId=\"1\">\n" + indent(kOSDGlobalParam, 1) + "\t<CanvasProperList>\n" +
         indent(kCanvasProper, 2) + "\t</CanvasProperList>\n</OSDUserParam>\n"},
    };
    return all;
}

constexpr int kNestedOnly[] = {1811, 1812, 1813, 1853, 1854, 1890};

int effectiveTypeId(const BaseDomain& record)
{
    return record.getDomainType() == BaseDomain::kListTypeId
               ? static_cast<const DomainContainer&>(record).getElementDomainType()
               : record.getDomainType();
}

std::string encode(const BaseDomain& item)
{
    std::string tag;
    EXPECT_TRUE(DomainFactory::getDomainObjectName(&item, tag));
    Node node;
    EXPECT_TRUE(DomainXmlFactory::createDomainXmlNode(tag, &item, node)) << tag;
    return node.isNull() ? std::string() : print(node);
}

void decode(const std::string& text, BaseDomain& item, const std::string& expectedName)
{
    Node node = element(text);
    std::string name;
    ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, &item)) << text;
    EXPECT_EQ(name, expectedName);
}

// The text of a list element holding the item twice, each under `itemTag`.
std::string listOfTwo(const std::string& listTag, const std::string& item, const std::string& itemTag)
{
    Node list = newNode(listTag);
    Node one = element(item);
    std::string tag;
    one->getName(tag);
    if (tag != itemTag) {
        // Only the outer tag changes: the sample's first and last lines.
        const std::string open = "<" + tag;
        const std::string close = "</" + tag + ">\n";
        std::string retagged = "<" + itemTag + item.substr(open.size());
        if (retagged.size() >= close.size() && retagged.compare(retagged.size() - close.size(), close.size(), close) == 0)
            retagged.replace(retagged.size() - close.size(), close.size(), "</" + itemTag + ">\n");
        one = element(retagged);
    }
    EXPECT_TRUE(list->addChild(one));
    EXPECT_TRUE(list->addChild(one));
    return print(list);
}

} // namespace

TEST(ImageRegistry, RegistrationMatchesTheTypeTable)
{
    std::vector<DomainRegistration> entries;
    registerImageDomains(entries);
    ASSERT_EQ(entries.size(), 48u);

    std::set<int> registered;
    std::set<int> nested;
    for (const DomainRegistration& e : entries) {
        SCOPED_TRACE(e.className);
        std::unique_ptr<BaseDomain> record(e.createRecord());
        EXPECT_EQ(record->getDomainType(), e.typeId);
        ASSERT_NE(e.createMapper, nullptr);
        if (e.flags & DomainRegistration::NestedOnly) {
            nested.insert(e.typeId);
            EXPECT_EQ(e.createList, nullptr);
            EXPECT_EQ(findDomainTypeRow(e.typeId), nullptr);
            EXPECT_EQ(findDomainRegistration(e.typeId), nullptr);
            continue;
        }
        registered.insert(e.typeId);
        const DomainTypeRow* row = findDomainTypeRow(e.typeId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->area, DomainArea::Image);
        EXPECT_STREQ(row->elementName, e.elementName);
        EXPECT_STREQ(row->className, e.className);
        EXPECT_EQ(findDomainRegistration(e.typeId),
                  domainAreaRegistrations(DomainArea::Image)->data() + (&e - entries.data()));
        std::unique_ptr<BaseDomain> list(e.createList());
        EXPECT_EQ(effectiveTypeId(*list), e.typeId);
        std::unique_ptr<IDomainXml> mapper(e.createMapper());
        EXPECT_NE(mapper, nullptr);
    }
    EXPECT_EQ(nested, std::set<int>(std::begin(kNestedOnly), std::end(kNestedOnly)));

    std::set<int> rows;
    for (const DomainTypeRow& row : domainTypeRows())
        if (row.area == DomainArea::Image)
            rows.insert(row.typeId);
    EXPECT_EQ(registered, rows);
    EXPECT_EQ(rows.size(), 42u);
    EXPECT_EQ(rows.size(), samples().size());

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
    std::set<int> covered;
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.element);
        covered.insert(s.typeId);

        // By element name, a record of the type.
        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(s.element));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getDomainType(), s.typeId);

        // A default record: encode -> decode into a new one -> the same text.
        const std::string defaults = encode(*record);
        std::unique_ptr<BaseDomain> fresh(DomainFactory::createDomain(s.element));
        decode(defaults, *fresh, s.element);
        EXPECT_EQ(encode(*fresh), defaults);

        // The sample: decode -> encode gives the hand-written text back.
        decode(s.xml, *record, s.element);
        EXPECT_EQ(encode(*record), s.xml);

        // A list of two, under the record's name followed by "List"; its
        // items carry the record's class name.
        const std::string listTag = std::string(s.element) + "List";
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(listTag));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
        EXPECT_EQ(effectiveTypeId(*list), s.typeId);
        const DomainTypeRow* row = findDomainTypeRow(s.typeId);
        ASSERT_NE(row, nullptr);
        const std::string listText = listOfTwo(listTag, s.xml, row->className);
        decode(listText, *list, listTag);
        EXPECT_EQ(encode(*list), listText);
    }
    EXPECT_EQ(covered.size(), samples().size());
}

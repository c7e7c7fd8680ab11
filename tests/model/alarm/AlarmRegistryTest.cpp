// The area's registration and a round trip of every record of the area
// through the registry: create by element name -> decode a sample element
// written out by hand -> encode -> the same text; the same for a list of two
// under the record's list item tag, and for a default record. The records
// that travel only inside others are covered through their parents' samples.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AlarmDomains.h"
#include "DomainContainer.h"
#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "DomainXmlFactory.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {

struct Sample
{
    int typeId;
    const char* element;
    std::string xml;                 // one record with values that differ from the defaults
    const char* itemTag = nullptr;   // the tag of list items, when not the element name
};

// Every line of `text` with `tabs` more tabs in front.
std::string indent(const std::string& text, int tabs)
{
    std::istringstream in(text);
    std::string line;
    std::string out;
    while (std::getline(in, line))
        out += std::string(static_cast<std::size_t>(tabs), '\t') + line + "\n";
    return out;
}

// An element `tag` with the given attributes and child elements.
std::string elementText(const std::string& tag, const std::string& attributes, const std::string& children = "")
{
    const std::string open = "<" + tag + (attributes.empty() ? "" : " " + attributes);
    if (children.empty())
        return open + " />\n";
    return open + ">\n" + indent(children, 1) + "</" + tag + ">\n";
}

std::string schedule(const char* tag)
{
    return elementText(tag, "",
                       elementText("ScheduleTimeList", "",
                                   elementText("ScheduleTime", "WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\"")));
}

std::string source(const char* tag, int sourceType, const std::string& own = "", const std::string& children = "")
{
    return elementText(tag,
                       "SourceType=\"" + std::to_string(sourceType) +
                           "\" SourceID=\"2\" SourceName=\"door\" EnableFlag=\"true\" AlarmInterval=\"30\"" + own,
                       schedule("AlarmTime") + children);
}

std::string bitmapArea(const char* tag)
{
    return elementText(tag, "WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"3\" Data=\"/wAP\"");
}

std::string motionV2(const char* tag)
{
    return elementText(tag, "CheckBlockNum=\"4\" Sensitivity=\"3\"", bitmapArea("DetectionArea"));
}

std::string rectangles()
{
    return elementText("DetectionAreaList", "", elementText("DetectionArea", "TopX=\"1\" TopY=\"2\" Width=\"3\" High=\"4\""));
}

std::string motion(const char* tag)
{
    return elementText(tag,
                       "ToUpCheckFlag=\"true\" ToDownCheckFlag=\"false\" ToLeftCheckFlag=\"true\" "
                       "ToRightCheckFlag=\"false\" AreaMaskFlag=\"true\" CheckBlockNum=\"8\" Sensitivity=\"5\" "
                       "ImageFormatId=\"2\" FrameInterval=\"25\"",
                       rectangles());
}

std::string occlusion(const char* tag)
{
    return elementText(tag, "Sensitivity=\"2\"", rectangles());
}

const std::string kAction = "ActionType=\"1\" ActionID=\"2\" ActionName=\"act\"";

std::string outAction()
{
    return elementText("AlarmOutAction", kAction + " DeviceId=\"dev-1\" AlarmOutId=\"3\" AlarmOutFlag=\"1\" "
                                                   "EventTypeId=\"4\" AlarmTime=\"30\"");
}

std::string recordAction()
{
    return elementText("AlarmRecordAction", kAction + " DeviceId=\"dev-1\" CameraId=\"2\" PreRecordTime=\"5\" "
                                                      "RecordTime=\"60\" EventTypeId=\"1\" EnableRecordAudio=\"true\"");
}

std::string linkageParam()
{
    return elementText("AlarmLinkageParam", "ActionType=\"4\" ActionID=\"7\"");
}

std::string ptzParam()
{
    return elementText("PTZActionParam", kAction + " PTZActionType=\"2\" PTZActionID=\"5\" PTZChannelID=\"1\"");
}

std::string recordParam()
{
    return elementText("RecordActionParam", kAction + " PreRecordFlag=\"true\" DelayRecordTime=\"10\"");
}

std::string smtpParam()
{
    return elementText("SMTPActionParam",
                       kAction + " SMTPServerAddr=\"smtp.example.com\" SMTPServerPort=\"25\" SMTPUserName=\"u\" "
                                 "SMTPPassword=\"p\" SenderEmailAddress=\"cam@example.com\" "
                                 "AttachmentImageQuality=\"1\" TransportMode=\"2\"",
                       elementText("RecipientEmailAddressList", "",
                                   elementText("RecipientEmailAddress", "RecipientEmailAddress=\"a@example.com\"")));
}

std::string listOf(const char* tag, const std::string& item)
{
    return elementText(tag, "", item);
}

const std::string kLinkage = listOf("AlarmLinkageParamList", linkageParam());
const std::string kPTZ = listOf("PTZActionParamList", ptzParam());
const std::string kOut = listOf("AlarmOutActionList", outAction());
const std::string kRecord = listOf("RecordActionParamList", recordParam());
const std::string kSMTP = listOf("SMTPActionParamList", smtpParam());

std::string ioEvent()
{
    return elementText("IOAlarmEvent", "",
                       source("IOAlarmInSourceParam", 1, " ValidLevel=\"1\"") + kLinkage + kPTZ + kOut + kRecord);
}

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> all = {
        {4, "AlarmExType", elementText("AlarmExType", "MajorType=\"2\" MinorType=\"-1\" AlarmExTypeName=\"motion\"")},
        {15, "AlarmOutAction", outAction()},
        {23, "AlarmRecordAction", recordAction()},
        {95, "DetectionArea", elementText("DetectionArea", "TopX=\"10\" TopY=\"20\" Width=\"30\" High=\"40\"")},
        {188, "MotionDetectionAbility",
         elementText("MotionDetectionAbility",
                     "MotionDetectionStreamID=\"2\" MaxSensitivity=\"6\" MinSensitivity=\"1\" DefaultSensitivity=\"3\" "
                     "DefaultWidthCellNumber=\"22\" DefaultHighCellNumber=\"18\" MaxWidthCellNumber=\"44\" "
                     "MinWidthCellNumber=\"1\" MaxHighCellNumber=\"36\" MinHighCellNumber=\"1\"")},
        {189, "MotionDetectionAbilityConfigure",
         elementText("MotionDetectionAbilityConfigure",
                     "MinSensitivity=\"1\" MaxSensitivity=\"6\" MaxWidthCellNumber=\"44\" MaxHeightCellNumber=\"36\" "
                     "DefaultSensitivity=\"3\" DefaultWidthCellNumber=\"22\" DefaultHeightCellNumber=\"18\"")},
        {193, "MotionDetectionParam", motion("MotionDetectionParam")},
        {194, "MotionDetectionParamV2", motionV2("MotionDetectionParamV2")},
        {210, "OcclusionDetectionParam", occlusion("OcclusionDetectionParam")},
        {221, "PIRAlarmEvent",
         elementText("PIRAlarmEvent", "", source("PIRAlarmSourceParam", 22) + kOut + kRecord + kPTZ + kLinkage)},
        {5001, "AlarmActionPolicy",
         elementText(
             "AlarmActionPolicy", "AlarmType=\"3\" AlarmId=\"1\"",
             listOf("NVRAlarmActionList",
                    elementText("NVRAlarmAction", "ActionType=\"2\" EnableFlag=\"true\"",
                                listOf("ActiveIdList", elementText("ActiveId", "ActiveId=\"1\"") +
                                                           elementText("ActiveId", "ActiveId=\"4\"")) +
                                    elementText("NVRAlarmActionParamList", "AttributeSequenceName=\"mail\"",
                                                listOf("AttributeSequence",
                                                       elementText("Attribute",
                                                                   "AttributeName=\"to\" AttributeValue=\"a@x\""))))))},
        {5014, "NVRIntelligenceAlarm", source("NVRIntelligenceAlarm", 6), "SessionParam"},
        {5020, "VideoLostAlarmParam", source("VideoLostAlarmParam", 7), "SessionParam"},
        {5054, "AlarmSourceParam", source("AlarmSourceParam", 9)},
        {5055, "IOAlarmInSourceParam", source("IOAlarmInSourceParam", 1, " ValidLevel=\"1\"")},
        {5056, "MotionDetectSourceParam", source("MotionDetectSourceParam", 2, "", motionV2("MotionDetectionParam"))},
        {5057, "DiskAlarmSourceParam",
         source("DiskAlarmSourceParam", 3,
                " DiskFullAlarmEnableFlag=\"true\" AlarmThreshold=\"90\" DiskErrorlAlarmEnableFlag=\"true\" "
                "NoDiskAlarmEnableFlag=\"true\"")},
        {5058, "AlarmActionParam", elementText("AlarmActionParam", kAction)},
        {5059, "IOAlarmOutActionParam",
         elementText("IOAlarmOutActionParam", kAction + " AlarmOutSignal=\"0\" AlarmOutMode=\"2\" "
                                                        "AlarmOutFrequency=\"2.500000\" AlarmTime=\"15\"")},
        {5060, "RecordActionParam", recordParam()},
        {5061, "PTZActionParam", ptzParam()},
        {5062, "SMTPActionParam", smtpParam()},
        {5063, "AlarmLinkagePolicy",
         elementText("AlarmLinkagePolicy", "PolicyID=\"1\" SourceType=\"2\" SourceID=\"3\" MajorType=\"4\" "
                                           "MinorType=\"5\" ActionOwnerID=\"nvr-1\" ActionType=\"6\" ActionID=\"7\"")},
        {5064, "AlarmLinkageParam", linkageParam()},
        {5065, "DiskAlarmEvent",
         elementText("DiskAlarmEvent", "",
                     source("DiskAlarmSourceParam", 3,
                            " DiskFullAlarmEnableFlag=\"true\" AlarmThreshold=\"80\" "
                            "DiskErrorlAlarmEnableFlag=\"false\" NoDiskAlarmEnableFlag=\"true\"") +
                         kLinkage + kOut + kPTZ)},
        {5066, "MotionDetectEvent",
         elementText("MotionDetectEvent", "",
                     source("MotionDetectSourceParam", 2, "", motionV2("MotionDetectionParam")) + kLinkage + kPTZ +
                         kOut + kRecord)},
        {5067, "IOAlarmEvent", ioEvent()},
        {5068, "NetworkAlarmEvent",
         elementText("NetworkAlarmEvent", "", source("NetworkAlarmSourceParam", 5) + kLinkage + kPTZ)},
        {5069, "AlarmSourceID", elementText("AlarmSourceID", "Id=\"3\"")},
        {5070, "AlarmActionID", elementText("AlarmActionID", "Id=\"4\"")},
        {5079, "AlarmOutId", elementText("AlarmOutId", "Id=\"5\"")},
        {5088, "RecordAlarmSourceParam", source("RecordAlarmSourceParam", 4, " DiskID=\"2\"")},
        {5094, "NetworkAlarmSourceParam", source("NetworkAlarmSourceParam", 5)},
        {5096, "UserParamEvent", elementText("UserParamEvent", "UserName=\"admin\" EventId=\"12\""), "CloseVideo"},
        {5097, "VideoLostAlarmEvent",
         elementText("VideoLostAlarmEvent", "",
                     source("VideoLostAlarmParam", 7) + kLinkage + kPTZ + kOut + kRecord + kSMTP),
         "SessionParam"},
        {5098, "NVRIntelligenceAlarmEvent",
         elementText("NVRIntelligenceAlarmEvent", "",
                     source("NVRIntelligenceAlarm", 6) + kLinkage + kPTZ + kOut + kRecord + kSMTP),
         "SessionParam"},
        {5101, "ChannelIOAlarmEvent",
         elementText("ChannelIOAlarmEvent", "ChannelID=\"2\"", listOf("IOAlarmEventList", ioEvent()))},
    };
    return all;
}

constexpr int kNestedOnly[] = {5000, 5107};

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

// The sample with its outer tag renamed.
std::string retagged(const std::string& xml, const std::string& from, const std::string& to)
{
    std::string text = "<" + to + xml.substr(1 + from.size());
    const std::string close = "</" + from + ">\n";
    if (text.size() >= close.size() && text.compare(text.size() - close.size(), close.size(), close) == 0)
        text.replace(text.size() - close.size(), close.size(), "</" + to + ">\n");
    return text;
}

// A record of the row: by element name, or, for a row whose element name
// makes another record, through the area's entry.
std::unique_ptr<BaseDomain> makeRecord(const DomainTypeRow& row)
{
    if (row.createdByName())
        return std::unique_ptr<BaseDomain>(DomainFactory::createDomain(row.elementName));
    return std::unique_ptr<BaseDomain>(findDomainRegistration(row.typeId)->createRecord());
}

std::unique_ptr<BaseDomain> makeList(const DomainTypeRow& row)
{
    if (row.createdByName())
        return std::unique_ptr<BaseDomain>(DomainFactory::createDomain(row.listKey));
    return std::unique_ptr<BaseDomain>(findDomainRegistration(row.typeId)->createList());
}

} // namespace

TEST(AlarmRegistry, RegistrationMatchesTheTypeTable)
{
    std::vector<DomainRegistration> entries;
    registerAlarmDomains(entries);
    ASSERT_EQ(entries.size(), samples().size() + std::size(kNestedOnly));

    std::set<int> registered;
    std::set<int> nested;
    int previous = -1;
    for (const DomainRegistration& e : entries) {
        SCOPED_TRACE(e.className);
        std::unique_ptr<BaseDomain> record(e.createRecord());
        EXPECT_EQ(record->getDomainType(), e.typeId);
        ASSERT_NE(e.createMapper, nullptr);
        std::unique_ptr<IDomainXml> mapper(e.createMapper());
        EXPECT_NE(mapper, nullptr);
        if (e.flags & DomainRegistration::NestedOnly) {
            nested.insert(e.typeId);
            EXPECT_EQ(e.createList, nullptr);
            EXPECT_EQ(findDomainTypeRow(e.typeId), nullptr);
            EXPECT_EQ(findDomainRegistration(e.typeId), nullptr);
            continue;
        }
        EXPECT_TRUE(nested.empty()) << "rows come before the nested-only records";
        EXPECT_LT(previous, e.typeId) << "type-id order";
        previous = e.typeId;
        registered.insert(e.typeId);
        const DomainTypeRow* row = findDomainTypeRow(e.typeId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->area, DomainArea::Alarm);
        EXPECT_STREQ(row->elementName, e.elementName);
        EXPECT_STREQ(row->className, e.className);
        EXPECT_EQ(findDomainRegistration(e.typeId),
                  domainAreaRegistrations(DomainArea::Alarm)->data() + (&e - entries.data()));
        std::unique_ptr<BaseDomain> list(e.createList());
        EXPECT_EQ(effectiveTypeId(*list), e.typeId);
    }
    EXPECT_EQ(nested, std::set<int>(std::begin(kNestedOnly), std::end(kNestedOnly)));

    std::set<int> sampled;
    for (const Sample& s : samples())
        sampled.insert(s.typeId);
    EXPECT_EQ(registered, sampled);
}

TEST(AlarmRegistry, EveryRecordRoundTrips)
{
    std::set<int> covered;
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.element);
        covered.insert(s.typeId);
        const DomainTypeRow* row = findDomainTypeRow(s.typeId);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->elementName, s.element);

        std::unique_ptr<BaseDomain> record = makeRecord(*row);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getDomainType(), s.typeId);

        // A default record: encode -> decode into a new one -> the same text.
        const std::string defaults = encode(*record);
        std::unique_ptr<BaseDomain> fresh = makeRecord(*row);
        decode(defaults, *fresh, s.element);
        EXPECT_EQ(encode(*fresh), defaults);

        // The sample: decode -> encode gives the hand-written text back.
        decode(s.xml, *record, s.element);
        EXPECT_EQ(encode(*record), s.xml);

        // A list of two under the record's list item tag.
        const std::string listTag = std::string(s.element) + "List";
        std::unique_ptr<BaseDomain> list = makeList(*row);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
        EXPECT_EQ(effectiveTypeId(*list), s.typeId);
        const std::string item = retagged(s.xml, s.element, s.itemTag != nullptr ? s.itemTag : s.element);
        const std::string listText = elementText(listTag, "", item + item);
        decode(listText, *list, listTag);
        EXPECT_EQ(encode(*list), listText);
    }
    EXPECT_EQ(covered.size(), samples().size());
}

// "AlarmOutId" in a message body makes the protocol entity of that name; the
// alarm record is made by type id only.
TEST(AlarmRegistry, AlarmOutIdIsMadeByTypeIdOnly)
{
    const DomainTypeRow* row = findDomainTypeRow(5079);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->createdByName());
    EXPECT_EQ(findDomainTypeRowByRecordKey("AlarmOutId")->typeId, 1106);
    EXPECT_EQ(findDomainTypeRowByListKey("AlarmOutIdList")->typeId, 1106);
    std::unique_ptr<BaseDomain> byName(DomainFactory::createDomain("AlarmOutId"));
    if (byName != nullptr) {
        EXPECT_EQ(byName->getDomainType(), 1106);
    }
    std::string name;
    ASSERT_TRUE(getDomainName(5079, name));
    EXPECT_EQ(name, "AlarmOutId");
}

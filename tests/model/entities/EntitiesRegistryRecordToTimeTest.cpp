// The registration of the recording, file playback, disk and log, alarm and
// serial, PTZ configuration and device time entities, and a round trip of
// each of them through the registry: create by element name -> decode a
// sample written out by hand -> encode -> the same text; the same for a list
// of two whose items carry the class name, and for a default record. The
// four entities whose element names belong to model records are encoded to
// text written out by hand and are never made by decoding.

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DomainContainer.h"
#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "DomainXmlFactory.h"
#include "EntitiesDomains.h"
#include "EtRecordPolicy.h"
#include "EtRecordState.h"
#include "EtRecordTimeSegment.h"
#include "EtScheduleTime.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {

struct EntityRegSample
{
    int typeId;
    const char* element;
    const char* itemTag;  // the tag of the record's list items
    std::string xml;      // one record with values that differ from the defaults
};

// Every line of a printed element indented by `depth` more tabs.
std::string entRegIndented(const std::string& text, int depth)
{
    std::istringstream lines(text);
    std::string line;
    std::string out;
    while (std::getline(lines, line))
        out += std::string(static_cast<std::size_t>(depth), '\t') + line + "\n";
    return out;
}

std::string entRegTime(const char* tag, const char* year)
{
    return std::string("<") + tag + " TimeZone=\"480\" DaylightSavingTime=\"1\" Year=\"" + year +
           "\" Month=\"12\" Day=\"31\" DayOfWeek=\"2\" Hour=\"23\" Minute=\"59\" Second=\"58\" Milliseconds=\"999\" />\n";
}

std::string entRegRecordInfo()
{
    return "<RecordInfo DeviceId=\"nvr-1\" DeviceIp=\"192.168.1.10\" ChannelId=\"3\" RecordBeginTime=\"1000\" "
           "RecordEndTime=\"2000\" LockFile=\"true\" Alarm=\"true\">\n\t" +
           entRegTime("RecordBeginTimeStruct", "2014") + "\t" + entRegTime("RecordEndTimeStruct", "2015") +
           "</RecordInfo>\n";
}

std::string entRegLogCriteria()
{
    return "<LogRequestParam DeviceId=\"d\" DeviceIp=\"10.0.0.2\" CameraId=\"4\" UserName=\"admin\" SelectMode=\"1\" "
           "MajorType=\"2\" MinorType=\"-1\">\n\t" +
           entRegTime("StartTime", "2020") + "\t" + entRegTime("EndTime", "2021") + "</LogRequestParam>\n";
}

std::string entRegAlarmQuery()
{
    return "<AlarmInfoExQueryParam DeviceId=\"d1\" DeviceIP=\"10.1.1.1\" SourceId=\"2\" SelectMode=\"1\" "
           "SourceName=\"door\" MajorType=\"3\" MinorType=\"4\" AlarmBeginTime=\"100\" AlarmEndTime=\"200\">\n\t" +
           entRegTime("AlarmBeginTimeStruct", "2016") + "\t" + entRegTime("AlarmEndTimeStruct", "2017") +
           "</AlarmInfoExQueryParam>\n";
}

const char* const kEntRegRS485 =
    "<RS485Device ComId=\"2\" ComName=\"COM2\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"2\" "
    "FlowControl=\"1\" />\n";

std::string entRegOperationInfo()
{
    return "<PTZOperationInfo CommonID=\"1\" PanSpeed=\"32\" TiltSpeed=\"16\" ZoomSpeedValue=\"3\" "
           "FocusSpeedValue=\"4\" DirectionValue=\"5\" StopTime=\"10\" Type=\"2\" PTZVersion=\"V1.2\" "
           "MCUTemperature=\"36.500000\" VerticalMaxPosition=\"90\">\n"
           "\t<PTZPointParamV2 PanPosion=\"3600\" TiltPosion=\"-900\" ZoomValue=\"12\" DZoomValue=\"2\" "
           "DayFocusValue=\"100\" NightFocusValue=\"120\" PTZID=\"1\" />\n"
           "\t<AlarmIOStateList>\n\t\t<AlarmIOState AlarmIOState=\"1\" />\n\t\t<AlarmIOState AlarmIOState=\"255\" />\n"
           "\t\t<AlarmIOState AlarmIOState=\"0\" />\n\t</AlarmIOStateList>\n</PTZOperationInfo>\n";
}

std::string entRegUserConfig()
{
    return "<EtPTZUserConfig VerticalMaxPositionNum=\"90\">\n"
           "\t<PTZNorth NorthPos=\"1800\" />\n"
           "\t<PTZKeeper StatusId=\"1\" KeeperType=\"2\" KeeperIdFromType=\"3\" WaitTime=\"60\" />\n"
           "\t<PTZSpeed ChannelId=\"1\" Speed=\"48\" />\n"
           "\t<PresetList>\n"
           "\t\t<PTZPreset PresetId=\"7\" PresetName=\"Gate &amp; yard\" DNMode=\"1\">\n" +
           entRegIndented(entRegOperationInfo(), 3) +
           "\t\t</PTZPreset>\n"
           "\t</PresetList>\n"
           "\t<PTZTourParamList>\n"
           "\t\t<PTZTour TourId=\"1\" TourName=\"round\">\n"
           "\t\t\t<PTZTourPointV2List>\n"
           "\t\t\t\t<PTZTourPoint PresetId=\"7\" SpeedValue=\"20\" StopTime=\"15\" />\n"
           "\t\t\t</PTZTourPointV2List>\n"
           "\t\t</PTZTour>\n"
           "\t</PTZTourParamList>\n"
           "\t<PTZScanList>\n"
           "\t\t<PTZScan ScanId=\"2\" ScanName=\"sweep\">\n"
           "\t\t\t<PTZPresetV2List />\n"
           "\t\t</PTZScan>\n"
           "\t</PTZScanList>\n"
           "\t<PTZTraceList>\n"
           "\t\t<PTZTrack ID=\"3\" Name=\"path\" StartPanPos=\"10\" StartTiltPos=\"20\" StartZoomPos=\"30\">\n"
           "\t\t\t<CmdItemList>\n"
           "\t\t\t\t<PTZTraceCmdItem PTStatus=\"1\" IntervalTime=\"200\" CmdID=\"5\" PanSpeed=\"6\" TiltSpeed=\"7\" "
           "ZoomSpeed=\"8\" PanSteps=\"-9\" TiltSteps=\"10\" ZoomPos=\"11\" />\n"
           "\t\t\t</CmdItemList>\n"
           "\t\t</PTZTrack>\n"
           "\t</PTZTraceList>\n"
           "</EtPTZUserConfig>\n";
}

// The 46 entities of these topics that decode from their element names.
const std::vector<EntityRegSample>& entRegSamples()
{
    static const std::vector<EntityRegSample> all = {
        {809, "RecordQuery", "EtRecordQuery",
         "<RecordQuery ChannelId=\"2\" BeginTime=\"1000\" EndTime=\"2000\" RecordType=\"-1\" />\n"},
        {814, "AlarmInfoExRecordSet", "EtAlarmInfoExRecordSet",
         "<AlarmInfoExRecordSet AlarmSourceId=\"1\" MajorType=\"2\" MinorType=\"3\" AlarmBeginTime=\"100\" "
         "AlarmEndTime=\"200\" Description=\"motion &lt;zone 1&gt;\" />\n"},
        {815, "ResultNumber", "EtResultNumber", "<ResultNumber TotalNumber=\"120\" LeaveNumber=\"20\" />\n"},
        {1001, "LogReq", "EtLogReq", "<LogReq>\n" + entRegIndented(entRegLogCriteria(), 1) + "</LogReq>\n"},
        {1008, "PTZChannelReq", "EtPTZChannelReq", "<PTZChannelReq CameraId=\"4\" DataChannelId=\"9\" />\n"},
        {1010, "RecordOpen", "EtRecordOpen",
         "<RecordOpen Mode=\"2\">\n" + entRegIndented(entRegRecordInfo(), 1) + "</RecordOpen>\n"},
        {1011, "TimeStmap", "EtTimeStmap", "<TimeStmap TimeStmap=\"1700000000\" />\n"},
        {1012, "BeginTime", "EtBeginTime", "<BeginTime BeginTime=\"3600\" />\n"},
        {1013, "RecordSegmentFirstTimeStampResp", "EtRecordSegmentFirstTimeStampResp",
         "<RecordSegmentFirstTimeStampResp TimeStampLengthHigh32=\"1\" TimeStampLengthLow32=\"-2\" />\n"},
        {1014, "RecordServiceState", "EtRecordServiceState", "<RecordServiceState RecordServiceState=\"3\" />\n"},
        {1018, "RS485ChannelClose", "EtRS485ChannelClose", "<RS485ChannelClose ComId=\"2\" ConsumerId=\"17\" />\n"},
        {1019, "RS485ChannelReq", "EtRS485ChannelReq",
         std::string("<RS485ChannelReq DataChannelId=\"6\">\n\t") + kEntRegRS485 + "</RS485ChannelReq>\n"},
        {1020, "RS485Data", "EtRS485Data", "<RS485Data DataLen=\"64\" Type=\"2\" />\n"},
        {1030, "SystemLogCollect", "EtSystemLogCollect",
         "<SystemLogCollect SystemLogPath=\"/mnt/usb/sys.log\">\n" + entRegIndented(entRegLogCriteria(), 1) +
             "</SystemLogCollect>\n"},
        // A value holding a double quote is printed between single quotes.
        {1033, "TextFileData", "EtTextFileData", "<TextFileData FileData='a=1&#x0A;b=&quot;2&quot;' />\n"},
        {1034, "TextFileReadReq", "EtTextFileReadReq", "<TextFileReadReq FileName=\"/etc/app.conf\" />\n"},
        {1035, "TextFileWriteReq", "EtTextFileWriteReq",
         "<TextFileWriteReq FileName=\"/etc/app.conf\" FileData=\"x &lt; y &amp;&amp; z\" />\n"},
        {1051, "HeadDate", "EtHeadDate", "<HeadDate HeadDate=\"2024-02-29\" />\n"},
        {1054, "AlarmLogCollect", "EtAlarmLogCollect",
         "<AlarmLogCollect AlarmLogPath=\"/mnt/usb/alarm.log\">\n" + entRegIndented(entRegAlarmQuery(), 1) +
             "</AlarmLogCollect>\n"},
        {1055, "AlarmOut", "EtAlarmOut", "<AlarmOut AlarmDeviceType=\"1\" AlarmOutId=\"2\" AlarmOutFlag=\"1\" />\n"},
        {1056, "AlarmResp", "EtAlarmResp", "<AlarmResp SequenceId=\"77\" IP=\"10.0.0.9\" Port=\"65535\" />\n"},
        {1057, "AlarmStop", "EtAlarmStop", "<AlarmStop AlarmType=\"3\" AlarmSourceId=\"4\" />\n"},
        {1064, "COMCloseReq", "EtCOMCloseReq", "<COMCloseReq ComId=\"1\" ComType=\"2\" />\n"},
        {1066, "COMOpenReq", "EtCOMOpenReq", "<COMOpenReq ComId=\"1\" ComType=\"2\" OpenMode=\"255\" />\n"},
        {1070, "ConfigureDeviceTimeReq", "EtConfigureDeviceTimeReq",
         "<ConfigureDeviceTimeReq High32=\"395\" Low32=\"-1294967296\" />\n"},
        {1080, "DiskFormatExReq", "EtDiskFormatExReq", "<DiskFormatExReq DiskName=\"sdb\" FileSystemType=\"2\" />\n"},
        {1081, "DiskLoadReq", "EtDiskLoadReq", "<DiskLoadReq DiskName=\"sda\" FileSystemType=\"1\" />\n"},
        {1082, "FileName", "EtFileName", "<FileName FileName=\"ch01_20240101.mp4\" />\n"},
        {1083, "FileFormatType", "EtFileFormatType", "<FileFormatType Type=\"5\" />\n"},
        {1084, "FilePosition", "EtFilePosition", "<FilePosition Position=\"6442450944\" />\n"},
        {1085, "FileLength", "EtFileLength", "<FileLength Length=\"1048576\" />\n"},
        {1086, "FileOpenReq", "EtFileOpenReq",
         "<FileOpenReq FileName=\"rec.mp4\" BeginTime=\"10\" EndTime=\"20\" FileOpenMode=\"1\" FileType=\"200\" />\n"},
        {1087, "FilePlayedPosResp", "EtFilePlayedPosResp",
         "<FilePlayedPosResp PlayedFrames=\"250\" PlayedPercent=\"40\" PlayedTime=\"10\" />\n"},
        {1088, "FileSeekReq", "EtFileSeekReq", "<FileSeekReq Offset=\"-4096\" SeekMode=\"2\" />\n"},
        {1089, "FileSeekTimeReq", "EtFileSeekTimeReq", "<FileSeekTimeReq TimeOffset=\"30\" SeekMode=\"1\" />\n"},
        {1090, "FileTimeLengthResp", "EtFileTimeLengthResp",
         "<FileTimeLengthResp TimeLengthHigh32=\"2\" TimeLengthLow32=\"-1\" />\n"},
        {1091, "TotalFrames", "EtTotalFrames", "<TotalFrames Frames=\"9000\" />\n"},
        {1098, "LongDeviceTime", "EtLongDeviceTime", "<LongDeviceTime Time=\"1700000000123\" />\n"},
        {1099, "ComId", "EtComId", "<ComId ComId=\"3\" />\n"},
        {1106, "AlarmOutId", "EtAlarmOutId", "<AlarmOutId AlarmOutId=\"4\" />\n"},
        {1108, "OperatorType", "EtOperatorType", "<OperatorType OperatorType=\"2\" CameraID=\"3\" PTZID=\"4\" />\n"},
        {1109, "TimeZone", "EtTimeZone", "<TimeZone TimeZone=\"-480\" />\n"},
        {1126, "DataLength", "EtDataLength", "<DataLength Length=\"512\" />\n"},
        {1127, "DataLengthEx", "EtDataLengthEx", "<DataLengthEx DataLength=\"-8589934592\" />\n"},
        {4600, "EtPTZLastStateConfig", "PTZLastStateConfig",
         "<EtPTZLastStateConfig PTZOperateID=\"12\">\n" + entRegIndented(entRegOperationInfo(), 1) +
             "</EtPTZLastStateConfig>\n"},
        {4601, "EtPTZUserConfig", "PTZUserConfig", entRegUserConfig()},
    };
    return all;
}

// The four whose element names belong to model records: the Et record, the
// model record that decoding makes instead.
struct EntityRegShared
{
    int typeId;
    const char* element;
    int decodedTypeId;
};
const EntityRegShared kEntRegShared[] = {
    {804, "RecordPolicy", 411},
    {805, "ScheduleTime", 414},
    {811, "RecordTimeSegment", 413},
    {1015, "RecordState", 282},
};

int entRegEffectiveTypeId(const BaseDomain& record)
{
    return record.getDomainType() == BaseDomain::kListTypeId
               ? static_cast<const DomainContainer&>(record).getElementDomainType()
               : record.getDomainType();
}

std::string entRegEncode(const BaseDomain& item)
{
    std::string tag;
    EXPECT_TRUE(DomainFactory::getDomainObjectName(&item, tag));
    Node node;
    EXPECT_TRUE(DomainXmlFactory::createDomainXmlNode(tag, &item, node)) << tag;
    return node.isNull() ? std::string() : print(node);
}

void entRegDecode(const std::string& text, BaseDomain& item, const std::string& expectedName)
{
    Node node = element(text);
    std::string name;
    ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, &item)) << text;
    EXPECT_EQ(name, expectedName);
}

// A list element holding the sample twice, each item retagged.
std::string entRegListOfTwo(const std::string& listTag, const char* itemTag, const std::string& item)
{
    Node list = newNode(listTag);
    Node one = element(item);
    one->element()->SetValue(itemTag);
    EXPECT_TRUE(list->addChild(one));
    EXPECT_TRUE(list->addChild(one));
    return print(list);
}

// Every type id of these topics.
std::set<int> entRegTypeIds()
{
    std::set<int> ids;
    for (const EntityRegSample& s : entRegSamples())
        ids.insert(s.typeId);
    for (const EntityRegShared& s : kEntRegShared)
        ids.insert(s.typeId);
    return ids;
}

} // namespace

TEST(EntitiesRegistryRecordToTime, RegistrationMatchesTheTypeTable)
{
    std::vector<DomainRegistration> entries;
    registerEntitiesDomains(entries);
    const std::vector<DomainRegistration>* area = domainAreaRegistrations(DomainArea::Entities);
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->size(), entries.size());

    std::set<int> registered;
    int previous = -1;
    for (const DomainRegistration& e : entries) {
        SCOPED_TRACE(e.className);
        EXPECT_LT(previous, e.typeId) << "in type-id order";
        previous = e.typeId;
        EXPECT_EQ(e.flags, 0u);
        std::unique_ptr<BaseDomain> record(e.createRecord());
        EXPECT_EQ(record->getDomainType(), e.typeId);
        const DomainTypeRow* row = findDomainTypeRow(e.typeId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->area, DomainArea::Entities);
        EXPECT_STREQ(row->elementName, e.elementName);
        EXPECT_STREQ(row->className, e.className);
        EXPECT_EQ(findDomainRegistration(e.typeId), area->data() + (&e - entries.data()));
        std::unique_ptr<BaseDomain> list(e.createList());
        EXPECT_EQ(entRegEffectiveTypeId(*list), e.typeId);
        std::unique_ptr<IDomainXml> mapper(e.createMapper());
        EXPECT_NE(mapper, nullptr);
        registered.insert(e.typeId);
    }
    const std::set<int> mine = entRegTypeIds();
    EXPECT_EQ(mine.size(), 50u);
    EXPECT_EQ(entRegSamples().size(), 46u);
    EXPECT_TRUE(std::includes(registered.begin(), registered.end(), mine.begin(), mine.end()));
}

TEST(EntitiesRegistryRecordToTime, EveryRecordRoundTrips)
{
    for (const EntityRegSample& s : entRegSamples()) {
        SCOPED_TRACE(s.element);

        std::unique_ptr<BaseDomain> record(DomainFactory::createDomain(s.element));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->getDomainType(), s.typeId);

        // A default record: encode -> decode into a new one -> the same text.
        const std::string defaults = entRegEncode(*record);
        std::unique_ptr<BaseDomain> fresh(DomainFactory::createDomain(s.element));
        entRegDecode(defaults, *fresh, s.element);
        EXPECT_EQ(entRegEncode(*fresh), defaults);

        // The sample: decode -> encode gives the hand-written text back.
        {
            Output out;  // the operator type's list lines
            entRegDecode(s.xml, *record, s.element);
        }
        EXPECT_EQ(entRegEncode(*record), s.xml);

        // A list of two under the element name followed by "List", items
        // tagged with the class name (the PTZ configurations: without "Et").
        const std::string listTag = std::string(s.element) + "List";
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(listTag));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
        EXPECT_EQ(entRegEffectiveTypeId(*list), s.typeId);
        const std::string listText = entRegListOfTwo(listTag, s.itemTag, s.xml);
        {
            Output out;
            entRegDecode(listText, *list, listTag);
        }
        EXPECT_EQ(entRegEncode(*list), listText);
    }
}

// EtRecordPolicy, EtScheduleTime, EtRecordTimeSegment and EtRecordState are
// written under the model records' names; decoding those names makes the
// model records, while the entities' own mappers (by type id) read their texts.
TEST(EntitiesRegistryRecordToTime, SharedNamesEncodeButDecodeIntoModelRecords)
{
    EtScheduleTime monday;
    monday.setWeekDay(1);
    monday.setStartTime(0);
    monday.setEndTime(3600);
    EtRecordPolicy policy;
    policy.setScheduleRecordOpenFlag(true);
    policy.setScheduleReocrdType(2);
    policy.setChannelId(3);
    policy.setSaveDays(30);
    policy.setScheduleTimeList({monday});
    EtRecordTimeSegment segment;
    segment.setBeginTime(10);
    segment.setEndTime(20);
    segment.setRecordType(1);
    segment.setRecordDataLen(4096);
    RecordState channel;
    channel.setDeviceId("cam");
    channel.setChannelId(2);
    channel.setState(1);
    EtRecordState state;
    state.setDeviceId("nvr");
    state.setRecordStateList({channel});

    struct Case
    {
        const BaseDomain* record;
        std::string text;
    };
    const Case cases[] = {
        {&policy,
         "<RecordPolicy ScheduleRecordOpenFlag=\"true\" ScheduleReocrdType=\"2\" ChannelId=\"3\" StreamId=\"0\" "
         "SaveDays=\"30\" AudioOpenFlag=\"false\" CycleWriteFlag=\"false\" DiskGroupId=\"0\">\n"
         "\t<ScheduleTimeList>\n\t\t<EtScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\" />\n"
         "\t</ScheduleTimeList>\n</RecordPolicy>\n"},
        {&monday, "<ScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\" />\n"},
        {&segment, "<RecordTimeSegment BeginTime=\"10\" EndTime=\"20\" RecordType=\"1\" RecordDataLen=\"4096\" />\n"},
        {&state,
         "<RecordState DeviceId=\"nvr\">\n\t<RecordStateList>\n"
         "\t\t<RecordState DeviceId=\"cam\" ChannelId=\"2\" State=\"1\" />\n"
         "\t</RecordStateList>\n</RecordState>\n"},
    };
    ASSERT_EQ(std::size(cases), std::size(kEntRegShared));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const EntityRegShared& shared = kEntRegShared[i];
        const Case& c = cases[i];
        SCOPED_TRACE(shared.element);
        ASSERT_EQ(c.record->getDomainType(), shared.typeId);
        EXPECT_EQ(entRegEncode(*c.record), c.text);

        // By name: the model record and its list, never the entity.
        std::unique_ptr<BaseDomain> decoded(DomainFactory::createDomain(shared.element));
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->getDomainType(), shared.decodedTypeId);
        entRegDecode(c.text, *decoded, shared.element);
        EXPECT_EQ(decoded->getDomainType(), shared.decodedTypeId);
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(std::string(shared.element) + "List"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(entRegEffectiveTypeId(*list), shared.decodedTypeId);

        // By type id: the entity's own mapper reads its text back.
        const DomainRegistration* entry = findDomainRegistration(shared.typeId);
        ASSERT_NE(entry, nullptr);
        std::unique_ptr<BaseDomain> own(entry->createRecord());
        entRegDecode(c.text, *own, shared.element);
        EXPECT_EQ(entRegEncode(*own), c.text);
    }
}

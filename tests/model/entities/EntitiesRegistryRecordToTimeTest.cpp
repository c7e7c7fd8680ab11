// The registration of the recording, file playback, disk and log, alarm and
// serial, PTZ configuration and device time entities, and a round trip of
// each of them through the registry (RegistryAreaTestSupport.h), from samples
// written out by hand; lists of two carry items under the class name. The
// four entities whose element names belong to model records are encoded to
// text written out by hand and are never made by decoding.

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "EntitiesDomains.h"
#include "EtRecordPolicy.h"
#include "EtRecordState.h"
#include "EtRecordTimeSegment.h"
#include "EtScheduleTime.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

std::string entRegTime(const char* tag, const char* year)
{
    // Builds one time child with fixed fields, where only the tag and the year vary. The samples
    // use it for their begin and end time children, which have different tags.
    return std::string("<") + tag + " TimeZone=\"480\" DaylightSavingTime=\"1\" Year=\"" + year +
           "\" Month=\"12\" Day=\"31\" DayOfWeek=\"2\" Hour=\"23\" Minute=\"59\" Second=\"58\" Milliseconds=\"999\" />\n";
}

std::string entRegRecordInfo()
{
    // A record-info child with its begin and end time children. The concatenation must match, tab
    // for tab, what the encoder prints.
    return "<RecordInfo DeviceId=\"nvr-1\" DeviceIp=\"192.168.1.10\" ChannelId=\"3\" RecordBeginTime=\"1000\" "
           "RecordEndTime=\"2000\" LockFile=\"true\" Alarm=\"true\">\n\t" +
           entRegTime("RecordBeginTimeStruct", "2014") + "\t" + entRegTime("RecordEndTimeStruct", "2015") +
           "</RecordInfo>\n";
}

std::string entRegLogCriteria()
{
    // Log criteria with StartTime and EndTime children, nested one level deeper by the samples
    // that use them.
    return "<LogRequestParam DeviceId=\"d\" DeviceIp=\"10.0.0.2\" CameraId=\"4\" UserName=\"admin\" SelectMode=\"1\" "
           "MajorType=\"2\" MinorType=\"-1\">\n\t" +
           entRegTime("StartTime", "2020") + "\t" + entRegTime("EndTime", "2021") + "</LogRequestParam>\n";
}

std::string entRegAlarmQuery()
{
    // An alarm query with its two time children, used by the alarm log collection sample.
    return "<AlarmInfoExQueryParam DeviceId=\"d1\" DeviceIP=\"10.1.1.1\" SourceId=\"2\" SelectMode=\"1\" "
           "SourceName=\"door\" MajorType=\"3\" MinorType=\"4\" AlarmBeginTime=\"100\" AlarmEndTime=\"200\">\n\t" +
           entRegTime("AlarmBeginTimeStruct", "2016") + "\t" + entRegTime("AlarmEndTimeStruct", "2017") +
           "</AlarmInfoExQueryParam>\n";
}

// A serial device with every numeric field nonzero, so a dropped field changes the round-trip
// text.
const char* const kEntRegRS485 =
    "<RS485Device ComId=\"2\" ComName=\"COM2\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"2\" "
    "FlowControl=\"1\" />\n";

std::string entRegOperationInfo()
{
    // An operation info with a point child and a three-item state list. MCUTemperature prints at
    // six decimals.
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
    // The deepest sample. indentedLines shifts the operation info three levels into the preset. A
    // scan holds an empty list, and "&amp;" in the preset name checks escaping inside nested
    // items.
    return "<EtPTZUserConfig VerticalMaxPositionNum=\"90\">\n"
           "\t<PTZNorth NorthPos=\"1800\" />\n"
           "\t<PTZKeeper StatusId=\"1\" KeeperType=\"2\" KeeperIdFromType=\"3\" WaitTime=\"60\" />\n"
           "\t<PTZSpeed ChannelId=\"1\" Speed=\"48\" />\n"
           "\t<PresetList>\n"
           "\t\t<PTZPreset PresetId=\"7\" PresetName=\"Gate &amp; yard\" DNMode=\"1\">\n" +
           indentedLines(entRegOperationInfo(), 3) +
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
const std::vector<RegistrySample>& entRegSamples()
{
    // Built once, on the first call, and shared by every test through the returned reference. Each
    // row holds a type id, an element name and the exact expected text. The two PTZ rows add a
    // second element name. The OperatorType row leaves that name null and adds the text its list
    // read prints.
    static const std::vector<RegistrySample> all = {
        {809, "RecordQuery",
         "<RecordQuery ChannelId=\"2\" BeginTime=\"1000\" EndTime=\"2000\" RecordType=\"-1\" />\n"},
        {814, "AlarmInfoExRecordSet",
         "<AlarmInfoExRecordSet AlarmSourceId=\"1\" MajorType=\"2\" MinorType=\"3\" AlarmBeginTime=\"100\" "
         "AlarmEndTime=\"200\" Description=\"motion &lt;zone 1&gt;\" />\n"},
        {815, "ResultNumber", "<ResultNumber TotalNumber=\"120\" LeaveNumber=\"20\" />\n"},
        {1001, "LogReq", "<LogReq>\n" + indentedLines(entRegLogCriteria(), 1) + "</LogReq>\n"},
        {1008, "PTZChannelReq", "<PTZChannelReq CameraId=\"4\" DataChannelId=\"9\" />\n"},
        {1010, "RecordOpen",
         "<RecordOpen Mode=\"2\">\n" + indentedLines(entRegRecordInfo(), 1) + "</RecordOpen>\n"},
        {1011, "TimeStmap", "<TimeStmap TimeStmap=\"1700000000\" />\n"},
        {1012, "BeginTime", "<BeginTime BeginTime=\"3600\" />\n"},
        {1013, "RecordSegmentFirstTimeStampResp",
         "<RecordSegmentFirstTimeStampResp TimeStampLengthHigh32=\"1\" TimeStampLengthLow32=\"-2\" />\n"},
        {1014, "RecordServiceState", "<RecordServiceState RecordServiceState=\"3\" />\n"},
        {1018, "RS485ChannelClose", "<RS485ChannelClose ComId=\"2\" ConsumerId=\"17\" />\n"},
        {1019, "RS485ChannelReq",
         std::string("<RS485ChannelReq DataChannelId=\"6\">\n\t") + kEntRegRS485 + "</RS485ChannelReq>\n"},
        {1020, "RS485Data", "<RS485Data DataLen=\"64\" Type=\"2\" />\n"},
        {1030, "SystemLogCollect",
         "<SystemLogCollect SystemLogPath=\"/mnt/usb/sys.log\">\n" + indentedLines(entRegLogCriteria(), 1) +
             "</SystemLogCollect>\n"},
        // A value holding a double quote is printed between single quotes.
        {1033, "TextFileData", "<TextFileData FileData='a=1&#x0A;b=&quot;2&quot;' />\n"},
        {1034, "TextFileReadReq", "<TextFileReadReq FileName=\"/etc/app.conf\" />\n"},
        {1035, "TextFileWriteReq",
         "<TextFileWriteReq FileName=\"/etc/app.conf\" FileData=\"x &lt; y &amp;&amp; z\" />\n"},
        {1051, "HeadDate", "<HeadDate HeadDate=\"2024-02-29\" />\n"},
        {1054, "AlarmLogCollect",
         "<AlarmLogCollect AlarmLogPath=\"/mnt/usb/alarm.log\">\n" + indentedLines(entRegAlarmQuery(), 1) +
             "</AlarmLogCollect>\n"},
        {1055, "AlarmOut", "<AlarmOut AlarmDeviceType=\"1\" AlarmOutId=\"2\" AlarmOutFlag=\"1\" />\n"},
        {1056, "AlarmResp", "<AlarmResp SequenceId=\"77\" IP=\"10.0.0.9\" Port=\"65535\" />\n"},
        {1057, "AlarmStop", "<AlarmStop AlarmType=\"3\" AlarmSourceId=\"4\" />\n"},
        {1064, "COMCloseReq", "<COMCloseReq ComId=\"1\" ComType=\"2\" />\n"},
        {1066, "COMOpenReq", "<COMOpenReq ComId=\"1\" ComType=\"2\" OpenMode=\"255\" />\n"},
        {1070, "ConfigureDeviceTimeReq",
         "<ConfigureDeviceTimeReq High32=\"395\" Low32=\"-1294967296\" />\n"},
        {1080, "DiskFormatExReq", "<DiskFormatExReq DiskName=\"sdb\" FileSystemType=\"2\" />\n"},
        {1081, "DiskLoadReq", "<DiskLoadReq DiskName=\"sda\" FileSystemType=\"1\" />\n"},
        {1082, "FileName", "<FileName FileName=\"ch01_20240101.mp4\" />\n"},
        {1083, "FileFormatType", "<FileFormatType Type=\"5\" />\n"},
        {1084, "FilePosition", "<FilePosition Position=\"6442450944\" />\n"},
        {1085, "FileLength", "<FileLength Length=\"1048576\" />\n"},
        {1086, "FileOpenReq",
         "<FileOpenReq FileName=\"rec.mp4\" BeginTime=\"10\" EndTime=\"20\" FileOpenMode=\"1\" FileType=\"200\" />\n"},
        {1087, "FilePlayedPosResp",
         "<FilePlayedPosResp PlayedFrames=\"250\" PlayedPercent=\"40\" PlayedTime=\"10\" />\n"},
        {1088, "FileSeekReq", "<FileSeekReq Offset=\"-4096\" SeekMode=\"2\" />\n"},
        {1089, "FileSeekTimeReq", "<FileSeekTimeReq TimeOffset=\"30\" SeekMode=\"1\" />\n"},
        {1090, "FileTimeLengthResp",
         "<FileTimeLengthResp TimeLengthHigh32=\"2\" TimeLengthLow32=\"-1\" />\n"},
        {1091, "TotalFrames", "<TotalFrames Frames=\"9000\" />\n"},
        {1098, "LongDeviceTime", "<LongDeviceTime Time=\"1700000000123\" />\n"},
        {1099, "ComId", "<ComId ComId=\"3\" />\n"},
        {1106, "AlarmOutId", "<AlarmOutId AlarmOutId=\"4\" />\n"},
        // Reading the list of two prints a line per item.
        {1108, "OperatorType", "<OperatorType OperatorType=\"2\" CameraID=\"3\" PTZID=\"4\" />\n", nullptr,
         "   i= 0 \n   i= 1 \n"},
        {1109, "TimeZone", "<TimeZone TimeZone=\"-480\" />\n"},
        {1126, "DataLength", "<DataLength Length=\"512\" />\n"},
        {1127, "DataLengthEx", "<DataLengthEx DataLength=\"-8589934592\" />\n"},
        {4600, "EtPTZLastStateConfig",
         "<EtPTZLastStateConfig PTZOperateID=\"12\">\n" + indentedLines(entRegOperationInfo(), 1) +
             "</EtPTZLastStateConfig>\n", "PTZLastStateConfig"},
        {4601, "EtPTZUserConfig", entRegUserConfig(), "PTZUserConfig"},
    };
    return all;
}

// The four whose element names belong to model records: the Et record, the
// model record that decoding makes instead.
struct EntityRegShared
{
    // Type id of the Et record.
    int typeId;
    // Element name that the Et record shares with a model record.
    const char* element;
    // Type id of the model record that decoding this name makes; for RecordPolicy that is 411
    // instead of 804.
    int decodedTypeId;
};
// The rows must stay in the same order as the cases of the last test, which pairs them by index.
const EntityRegShared kEntRegShared[] = {
    {804, "RecordPolicy", 411},
    {805, "ScheduleTime", 414},
    {811, "RecordTimeSegment", 413},
    {1015, "RecordState", 282},
};

// The entities of these topics, in type-id order; the other topics of the
// area are checked by test programs of their own.
const RegistryArea kEntitiesRecordToTimeArea{
    .area = DomainArea::Entities,
    .registerDomains = registerEntitiesDomains,
    .order = RegistrationOrder::RowsThenNestedInIdOrder,
    .otherRows =
        [] {
            // Built from kEntRegShared at start-up, so the four shared ids and the row table
            // cannot drift apart.
            std::set<int> ids;
            for (const EntityRegShared& s : kEntRegShared)
                ids.insert(s.typeId);
            return ids;
        }(),
    .partOfArea = true,
    .coveredRows = 50,
    .itemsTaggedWithClassName = true,
};

} // namespace

TEST(EntitiesRegistryRecordToTime, RegistrationMatchesTheTypeTable)
{
    // Checks the area's registrations against the 46 samples plus the four shared rows: 46 + 4 =
    // 50 covered rows.
    expectAreaRegistration(kEntitiesRecordToTimeArea, entRegSamples());
    // Guards the sample count that the 50 covered rows rest on.
    EXPECT_EQ(entRegSamples().size(), 46u);
}

// The operator type prints its list lines as it reads.
TEST(EntitiesRegistryRecordToTime, EveryRecordRoundTrips)
{
    // Each sample is decoded from its text and encoded back, and the result is compared with the
    // same text.
    expectAreaRoundTrips(kEntitiesRecordToTimeArea, entRegSamples());
}

// EtRecordPolicy, EtScheduleTime, EtRecordTimeSegment and EtRecordState are
// written under the model records' names; decoding those names makes the
// model records, while the entities' own mappers (by type id) read their texts.
TEST(EntitiesRegistryRecordToTime, SharedNamesEncodeButDecodeIntoModelRecords)
{
    // Each shared entity gets nondefault fields, so a field lost in either direction changes the
    // text.
    EtScheduleTime monday;
    monday.setWeekDay(1);
    monday.setStartTime(0);
    monday.setEndTime(3600);
    EtRecordPolicy policy;
    policy.setScheduleRecordOpenFlag(true);
    // The setter name is used as the class spells it.
    policy.setScheduleReocrdType(2);
    policy.setChannelId(3);
    policy.setSaveDays(30);
    policy.setScheduleTimeList({monday});
    EtRecordTimeSegment segment;
    segment.setBeginTime(10);
    segment.setEndTime(20);
    segment.setRecordType(1);
    segment.setRecordDataLen(4096);
    // A model RecordState serves as the item of the entity's state list.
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
    // In the policy, the schedule item prints under its class name EtScheduleTime, while the outer
    // element takes the model record's name.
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
    // Guards the index pairing with kEntRegShared below.
    ASSERT_EQ(std::size(cases), std::size(kEntRegShared));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const EntityRegShared& shared = kEntRegShared[i];
        const Case& c = cases[i];
        SCOPED_TRACE(shared.element);
        // Each case must hold the Et record named by its row.
        ASSERT_EQ(c.record->getDomainType(), shared.typeId);
        // Encoding writes the Et record under the model record's element name.
        EXPECT_EQ(registryEncode(*c.record), c.text);

        // By name: the model record and its list, never the entity.
        std::unique_ptr<BaseDomain> decoded(DomainFactory::createDomain(shared.element));
        ASSERT_NE(decoded, nullptr);
        // Creating by the shared name gives the model record's type id, not the entity's.
        EXPECT_EQ(decoded->getDomainType(), shared.decodedTypeId);
        // Decoding the entity's text into the model record leaves its type id unchanged.
        registryDecode(c.text, *decoded, shared.element);
        EXPECT_EQ(decoded->getDomainType(), shared.decodedTypeId);
        // The list name gives a container whose items are the model record as well.
        std::unique_ptr<BaseDomain> list(DomainFactory::createDomain(std::string(shared.element) + "List"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(listElementTypeId(*list), shared.decodedTypeId);

        // By type id: the entity's own mapper reads its text back.
        const DomainRegistration* entry = findDomainRegistration(shared.typeId);
        // The entity is still registered under its own type id.
        ASSERT_NE(entry, nullptr);
        // The registration's own record and mapper decode the text and encode it back unchanged.
        std::unique_ptr<BaseDomain> own(entry->createRecord());
        registryDecode(c.text, *own, shared.element);
        EXPECT_EQ(registryEncode(*own), c.text);
    }
}

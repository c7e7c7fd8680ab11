// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand; a list of two goes under the record's list item tag. The records
// that travel only inside others are covered through their parents' samples.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlarmDomains.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// An element `tag` with the given attributes and child elements.
std::string elementText(const std::string& tag, const std::string& attributes, const std::string& children = "")
{
    // The attributes are added after a single space only when there are any, so an element without
    // attributes prints as "<tag />" and not with a double space.
    const std::string open = "<" + tag + (attributes.empty() ? "" : " " + attributes);
    // A childless element uses the self-closed form with a space before the slash, the same form
    // the writer produces in the expected texts of the other tests.
    if (children.empty())
        return open + " />\n";
    // Children are indented one level and the closing tag goes on its own line. Because nested
    // calls indent again, an element built three calls deep ends up three tabs in.
    return open + ">\n" + indentedLines(children, 1) + "</" + tag + ">\n";
}

// A schedule under the given tag: one ScheduleTime for weekday 1 from 0 to 3600, wrapped in a
// ScheduleTimeList. Callers reuse it under both AlarmTime and ScheduleTimeParam.
std::string schedule(const char* tag)
{
    return elementText(tag, "",
                       elementText("ScheduleTimeList", "",
                                   elementText("ScheduleTime", "WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\"")));
}

// An alarm source under the given tag, with the type given and the other shared attributes fixed.
// Extra attributes in `own` are appended directly after AlarmInterval, so they must begin with a
// space, as " ValidLevel=..." does. The AlarmTime schedule always comes first, before `children`.
std::string source(const char* tag, int sourceType, const std::string& own = "", const std::string& children = "")
{
    return elementText(tag,
                       "SourceType=\"" + std::to_string(sourceType) +
                           "\" SourceID=\"2\" SourceName=\"door\" EnableFlag=\"true\" AlarmInterval=\"30\"" + own,
                       schedule("AlarmTime") + children);
}

// A bitmap area with fixed cell counts, a DataLength and a Data attribute. The Data text is passed
// through exactly as given.
std::string bitmapArea(const char* tag)
{
    return elementText(tag, "WidthCellNumber=\"22\" HighCellNumber=\"18\" DataLength=\"3\" Data=\"/wAP\"");
}

// A version-two motion parameter: block count and sensitivity as attributes, with the bitmap area
// as its only child, always tagged DetectionArea.
std::string motionV2(const char* tag)
{
    return elementText(tag, "CheckBlockNum=\"4\" Sensitivity=\"3\"", bitmapArea("DetectionArea"));
}

// A DetectionAreaList holding a single rectangle. It is shared by the motion and occlusion
// parameters.
std::string rectangles()
{
    return elementText("DetectionAreaList", "", elementText("DetectionArea", "TopX=\"1\" TopY=\"2\" Width=\"3\" High=\"4\""));
}

// A first-version motion parameter: four direction flags and the detection settings as attributes,
// with the rectangle list as its only child.
std::string motion(const char* tag)
{
    return elementText(tag,
                       "ToUpCheckFlag=\"true\" ToDownCheckFlag=\"false\" ToLeftCheckFlag=\"true\" "
                       "ToRightCheckFlag=\"false\" AreaMaskFlag=\"true\" CheckBlockNum=\"8\" Sensitivity=\"5\" "
                       "ImageFormatId=\"2\" FrameInterval=\"25\"",
                       rectangles());
}

// An occlusion parameter: only a sensitivity attribute, plus the same rectangle list used by the
// motion parameter.
std::string occlusion(const char* tag)
{
    return elementText(tag, "Sensitivity=\"2\"", rectangles());
}

// Attributes shared by every action parameter. Callers append their own attributes after a leading
// space, so these three always come first.
const std::string kAction = "ActionType=\"1\" ActionID=\"2\" ActionName=\"act\"";

// An alarm-output action: the shared action attributes followed by its own device, output and
// timing attributes.
std::string outAction()
{
    return elementText("AlarmOutAction", kAction + " DeviceId=\"dev-1\" AlarmOutId=\"3\" AlarmOutFlag=\"1\" "
                                                   "EventTypeId=\"4\" AlarmTime=\"30\"");
}

// A record action: the shared action attributes followed by its camera, pre-record and record
// times, and the audio flag.
std::string recordAction()
{
    return elementText("AlarmRecordAction", kAction + " DeviceId=\"dev-1\" CameraId=\"2\" PreRecordTime=\"5\" "
                                                      "RecordTime=\"60\" EventTypeId=\"1\" EnableRecordAudio=\"true\"");
}

// A linkage parameter that carries only an action type and an action id, without the shared action
// name.
std::string linkageParam()
{
    return elementText("AlarmLinkageParam", "ActionType=\"4\" ActionID=\"7\"");
}

// A PTZ action parameter: the shared action attributes plus its PTZ type, id and channel.
std::string ptzParam()
{
    return elementText("PTZActionParam", kAction + " PTZActionType=\"2\" PTZActionID=\"5\" PTZChannelID=\"1\"");
}

// A record action parameter: the shared action attributes plus the pre-record flag and the delay
// time.
std::string recordParam()
{
    return elementText("RecordActionParam", kAction + " PreRecordFlag=\"true\" DelayRecordTime=\"10\"");
}

// An SMTP action parameter. Besides its server and sender attributes it holds its recipients as a
// list child with a single RecipientEmailAddress item.
std::string smtpParam()
{
    return elementText("SMTPActionParam",
                       kAction + " SMTPServerAddr=\"smtp.example.com\" SMTPServerPort=\"25\" SMTPUserName=\"u\" "
                                 "SMTPPassword=\"p\" SenderEmailAddress=\"cam@example.com\" "
                                 "AttachmentImageQuality=\"1\" TransportMode=\"2\"",
                       elementText("RecipientEmailAddressList", "",
                                   elementText("RecipientEmailAddress", "RecipientEmailAddress=\"a@example.com\"")));
}

// Wraps already-built items in a list element. A list of two is made by joining two elementText
// results before calling this.
std::string listOf(const char* tag, const std::string& item)
{
    return elementText(tag, "", item);
}

// Single-item lists reused by the event samples. Each event joins them in its own order, and that
// order is the child order expected back.
const std::string kLinkage = listOf("AlarmLinkageParamList", linkageParam());
const std::string kPTZ = listOf("PTZActionParamList", ptzParam());
const std::string kOut = listOf("AlarmOutActionList", outAction());
const std::string kRecord = listOf("RecordActionParamList", recordParam());
const std::string kSMTP = listOf("SMTPActionParamList", smtpParam());

// An IO alarm event: its source with a ValidLevel attribute, then the linkage, PTZ, output and
// record lists in that order. It is used both alone and inside a channel event's list.
std::string ioEvent()
{
    return elementText("IOAlarmEvent", "",
                       source("IOAlarmInSourceParam", 1, " ValidLevel=\"1\"") + kLinkage + kPTZ + kOut + kRecord);
}

// Every field of this time is nonzero (the time zone is negative), so a field that was dropped or
// misread would show as a difference in a round trip.
std::string timeStruct(const char* tag)
{
    return elementText(tag, "TimeZone=\"-480\" DaylightSavingTime=\"1\" Year=\"2014\" Month=\"3\" Day=\"1\" "
                            "DayOfWeek=\"6\" Hour=\"23\" Minute=\"59\" Second=\"58\" Milliseconds=\"120\"");
}

// A camera PTZ action. Its command text and length are given as separate attributes.
std::string ptzAction()
{
    return elementText("AlarmPTZAction", "EventTypeId=\"1\" DeviceId=\"dev-1\" CameraId=\"2\" ComId=\"1\" PtzId=\"3\" "
                                         "PtzOperationCmd=\"goto 4\" PtzOperationCmdLen=\"6\" Reserve=\"9\"");
}

// An overlay action, holding one OSDInfo child that carries all the on-screen display fields.
std::string overlayAction()
{
    return elementText("AlarmOverlayAction", "EventTypeId=\"1\" DeviceId=\"dev-1\" ChannelId=\"2\"",
                       elementText("OSDInfo", "AreaID=\"1\" ArrowID=\"2\" Type=\"3\" EnableFlag=\"true\" "
                                              "ShowMode=\"1\" Info=\"ALARM\""));
}

// The same text as kOut, named separately for the camera events. kCameraPTZ, by contrast, uses
// AlarmPTZAction and not the PTZ action parameter.
const std::string kCameraOut = listOf("AlarmOutActionList", outAction());
const std::string kCameraPTZ = listOf("AlarmPTZActionList", ptzAction());
// The action order shared by the camera events: output, record, PTZ, then overlay.
const std::string kCameraActions = kCameraOut + listOf("AlarmRecordActionList", recordAction()) + kCameraPTZ +
                                   listOf("AlarmOverlayActionList", overlayAction());
// Attributes shared by the two motion detection event samples.
const std::string kCameraEvent = "EventId=\"1\" PolicyId=\"2\" DeviceId=\"dev-1\" CameraId=\"3\" "
                                 "MotionDetectionEnableFlag=\"true\"";

// A stored alarm record under the given tag, with its begin and end times as children. The same
// text is used alone and as the item of AlarmQueryResult's list.
std::string recordSet(const char* tag)
{
    return elementText(tag,
                       "DeviceId=\"dev-1\" DeviceIP=\"10.0.0.2\" DeviceType=\"1\" SourceType=\"2\" SourceId=\"3\" "
                       "MajorType=\"4\" MinorType=\"5\" Description=\"door open\"",
                       timeStruct("AlarmBeginTime") + timeStruct("AlarmEndTime"));
}

const std::vector<RegistrySample>& alarmSamples()
{
    // Built once as a function-local static and returned by reference, so every test shares the
    // same samples. Entries are in ascending type id order. Each entry gives a type id, a name and
    // the expected text, and a few carry a fourth text. In CameraMaskEvent the list tags repeat
    // the item tags, and several samples use a list of two items.
    static const std::vector<RegistrySample> all = {
        {1, "AlarmAction",
         elementText("AlarmAction", "DeviceId=\"dev-1\" MajorType=\"2\" MinorType=\"3\" SourceId=\"in-1\"",
                     elementText("SendMailAction", "SendMailFlag=\"true\" CameraId=\"1\" SendPictureFlag=\"true\"") +
                         listOf("AlarmPTZList", elementText("AlarmPTZActionEx", "CameraId=\"2\" PtzCmd=\"goto 1\"")) +
                         listOf("AlarmOutList", elementText("AlarmOut", "AlarmOut=\"1\"") +
                                                    elementText("AlarmOut", "AlarmOut=\"3\"")))},
        {2, "AlarmData",
         elementText("AlarmData", "AlarmSourceId=\"1\" AlarmSourceName=\"door\" AlarmTime=\"1400000000\" "
                                  "AlarmType=\"2\" EventType=\"3\" AlarmCode=\"4\" AlarmFlag=\"1\"")},
        {3, "AlarmEvent", elementText("AlarmEvent", "AlarmType=\"1\" AlarmId=\"2\"")},
        {4, "AlarmExType", elementText("AlarmExType", "MajorType=\"2\" MinorType=\"-1\" AlarmExTypeName=\"motion\"")},
        {5, "AlarmInDevice", elementText("AlarmInDevice", "AlarmInId=\"1\" AlarmInName=\"door\" AlarmInValidLevel=\"1\"")},
        {6, "AlarmInDeviceInfo", elementText("AlarmInDeviceInfo", "AlarmInId=\"2\" AlarmInName=\"window\"")},
        {9, "AlarmInfoExQueryParam",
         elementText("AlarmInfoExQueryParam",
                     "DeviceId=\"dev-1\" DeviceIP=\"10.0.0.2\" SourceId=\"3\" SelectMode=\"1\" SourceName=\"door\" "
                     "MajorType=\"4\" MinorType=\"-1\" AlarmBeginTime=\"100\" AlarmEndTime=\"200\"",
                     timeStruct("AlarmBeginTimeStruct") + timeStruct("AlarmEndTimeStruct"))},
        {11, "AlarmInStatistic", elementText("AlarmInStatistic", "AlarmInId=\"1\" AlarmInStatus=\"255\" LastAlarmTime=\"9\"")},
        {12, "AlarmIOEvent",
         elementText("AlarmIOEvent", "EventId=\"1\" PolicyId=\"2\" AlarmInId=\"3\" AlarmIOEnableFlag=\"true\" "
                                     "DeviceId=\"dev-1\"",
                     schedule("ScheduleTimeParam") + kCameraActions)},
        {13, "AlarmLogQueryParam",
         elementText("AlarmLogQueryParam", "DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" SourceId=\"in-1\" StartTime=\"1\" "
                                           "EndTime=\"2\" AlarmType=\"3\" AlarmMajorType=\"4\" AlarmMinorType=\"5\"")},
        {14, "AlarmLogRecordSet",
         elementText("AlarmLogRecordSet",
                     "DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" AlarmSrcId=\"in-1\" AlarmDescription=\"door\" "
                     "AlarmType=\"1\" AlarmMajorType=\"2\" AlarmMinorType=\"3\" AlarmSourceId=\"4\" "
                     "AlarmSourceName=\"front\" AlarmTime=\"5\" AlarmStartTime=\"6\" AlarmEndTime=\"7\" "
                     "DeviceType=\"8\" EventType=\"9\" AlarmCode=\"-5\" AlarmFlag=\"1\"")},
        {15, "AlarmOutAction", outAction()},
        {16, "AlarmOutDevice",
         elementText("AlarmOutDevice", "AlarmOutId=\"1\" AlarmOutName=\"siren\" AlarmValidSignal=\"1\" AlarmMode=\"2\" "
                                       "AlarmOutFrequency=\"2.500000\" AlarmTime=\"30\" ActivatedStartTime=\"100\" "
                                       "ActivatedEndTime=\"200\"")},
        {17, "AlarmOutDeviceInfo", elementText("AlarmOutDeviceInfo", "AlarmOutId=\"1\" AlarmOutName=\"siren\"")},
        {18, "AlarmOutStatistic", elementText("AlarmOutStatistic", "AlarmOutId=\"2\" AlarmOutStatus=\"1\" LastAlarmTime=\"7\"")},
        {19, "AlarmOverlayAction", overlayAction()},
        {20, "AlarmParam", elementText("AlarmParam", "AlarmInterval=\"60\"")},
        {21, "AlarmPTZAction", ptzAction()},
        {22, "AlarmPTZActionEx", elementText("AlarmPTZActionEx", "CameraId=\"2\" PtzCmd=\"goto 1\"")},
        {23, "AlarmRecordAction", recordAction()},
        {24, "AlarmRecordPolicy",
         elementText("AlarmRecordPolicy", "PreTime=\"5\" DelayTime=\"10\" Locked=\"true\" Opened=\"true\"",
                     listOf("AlarmEventList", elementText("AlarmEvent", "AlarmType=\"1\" AlarmId=\"2\"")))},
        {25, "AlarmServiceParam",
         elementText("AlarmServiceParam", "AlarmCenterEnableFlag=\"true\" AlarmCenterServerIP=\"10.0.0.9\" "
                                          "AlarmCenterServerPort=\"65535\" IPProtoVer=\"1\"")},
        {27, "AlarmType", elementText("AlarmType", "AlarmTypeId=\"3\" AlarmTypeName=\"motion\"")},
        {64, "CameraMaskEvent",
         elementText("CameraMaskEvent", "DetectType=\"1\" EventId=\"2\" PolicyId=\"3\" DeviceId=\"dev-1\" CameraId=\"4\"",
                     listOf("AlarmOutAction", outAction()) + listOf("AlarmRecordAction", recordAction()) +
                         listOf("AlarmPTZAction", ptzAction()) + listOf("AlarmOverlayAction", overlayAction()))},
        {95, "DetectionArea", elementText("DetectionArea", "TopX=\"10\" TopY=\"20\" Width=\"30\" High=\"40\"")},
        {123, "DiskAlarmParam",
         elementText("DiskAlarmParam", "DiskFullAlarmCheckFlag=\"true\" MaxDiskPercent=\"95\" MinDiskPercent=\"5\" "
                                       "DiskErrorAlarmCheckFlag=\"true\"")},
        {124, "DiskAlarmParamV2",
         elementText("DiskAlarmParamV2", "Interval=\"10\" AlarmThreshold=\"90\" AlarmEnableFlag=\"true\"",
                     kCameraOut + kCameraPTZ)},
        {188, "MotionDetectionAbility",
         elementText("MotionDetectionAbility",
                     "MotionDetectionStreamID=\"2\" MaxSensitivity=\"6\" MinSensitivity=\"1\" DefaultSensitivity=\"3\" "
                     "DefaultWidthCellNumber=\"22\" DefaultHighCellNumber=\"18\" MaxWidthCellNumber=\"44\" "
                     "MinWidthCellNumber=\"1\" MaxHighCellNumber=\"36\" MinHighCellNumber=\"1\"")},
        {189, "MotionDetectionAbilityConfigure",
         elementText("MotionDetectionAbilityConfigure",
                     "MinSensitivity=\"1\" MaxSensitivity=\"6\" MaxWidthCellNumber=\"44\" MaxHeightCellNumber=\"36\" "
                     "DefaultSensitivity=\"3\" DefaultWidthCellNumber=\"22\" DefaultHeightCellNumber=\"18\"")},
        {190, "MotionDetectionEvent",
         elementText("MotionDetectionEvent", kCameraEvent,
                     motion("MotionDetectionParam") + schedule("ScheduleTimeParam") + kCameraActions)},
        {191, "MotionDetectionEventV2",
         elementText("MotionDetectionEventV2", kCameraEvent,
                     motionV2("MotionDetectionParam") + schedule("ScheduleTimeParam") + kCameraActions)},
        {193, "MotionDetectionParam", motion("MotionDetectionParam")},
        {194, "MotionDetectionParamV2", motionV2("MotionDetectionParamV2")},
        {201, "NetworkAlarmParam",
         elementText("NetworkAlarmParam", "Interval=\"5\"",
                     listOf("NetworkAlarmEventList",
                            elementText("NetworkAlarmEvent", "", source("NetworkAlarmSourceParam", 5) + kLinkage + kPTZ)))},
        {209, "OcclusionDetectionEvent",
         elementText("OcclusionDetectionEvent", "DeviceId=\"dev-1\" CameraId=\"2\" OcclusionDetectionEnableFlag=\"true\"",
                     occlusion("OcclusionDetectionParam") + schedule("ScheduleTimeParam") + kCameraOut + kCameraPTZ)},
        {210, "OcclusionDetectionParam", occlusion("OcclusionDetectionParam")},
        {220, "PIRAlarmAbility", elementText("PIRAlarmAbility", "PIRAlarmSupportFlag=\"true\"")},
        {221, "PIRAlarmEvent",
         elementText("PIRAlarmEvent", "", source("PIRAlarmSourceParam", 22) + kOut + kRecord + kPTZ + kLinkage)},
        {312, "SendMailAction", elementText("SendMailAction", "SendMailFlag=\"true\" CameraId=\"1\" SendPictureFlag=\"true\"")},
        {379, "VideoLoseDetectionEvent",
         elementText("VideoLoseDetectionEvent", "DeviceId=\"dev-1\" CameraId=\"2\" VideoLoseDetectionEnableFlag=\"true\"",
                     kCameraOut + kCameraPTZ)},
        {406, "AlarmInfo",
         elementText("AlarmInfo",
                     "DeviceId=\"dev-1\" DeviceIp=\"10.0.0.2\" DeviceType=\"1\" SourceType=\"2\" SourceId=\"3\" "
                     "SourceName=\"door\" MajorType=\"4\" MinorType=\"5\" AlarmFlag=\"1\" AlarmTime=\"1400000000\" "
                     "Description=\"open\"",
                     timeStruct("StructAlarmTime"))},
        {407, "AlarmInfoRecordSet", recordSet("AlarmInfoRecordSet")},
        {419, "ManualAlarmParam",
         elementText("ManualAlarmParam", "AlarmMajorType=\"1\" AlarmMinorType=\"2\" AlarmSourceId=\"3\" "
                                         "AlarmSourceType=\"4\" AlarmStatus=\"1\"")},
        {1105, "AlarmInId", elementText("AlarmInId", "Id=\"6\"")},
        {1115, "AlarmQueryInfo",
         elementText("AlarmQueryInfo",
                     "DeviceId=\"dev-1\" DeviceIP=\"10.0.0.2\" SourceId=\"in-1\" SourceName=\"door\" MajorType=\"1\" "
                     "MinorType=\"2\"",
                     elementText("QueryInfo",
                                 "RecordMode=\"1\" DeviceId=\"dev-1\" ChannelId=\"2\" SelectMode=\"1\" MajorType=\"4\" "
                                 "MinorType=\"5\" Precision=\"6\" RecordSegmentInterval=\"7\"",
                                 timeStruct("BeginTime") + timeStruct("EndTime")))},
        {1116, "AlarmQueryResult",
         elementText("AlarmQueryResult", "", listOf("AlarmInfoList", recordSet("AlarmInfoRecordSet")))},
        {1920, "AlarmPushParam", elementText("AlarmPushParam", "ChannelID=\"token-1\" SystemType=\"1\"")},
        {1921, "AppTokenList",
         elementText("AppTokenList", "",
                     listOf("AppTokenList", elementText("AlarmPushParam", "ChannelID=\"token-1\" SystemType=\"1\"") +
                                                elementText("AlarmPushParam", "ChannelID=\"token-2\" SystemType=\"2\"")))},
        {1922, "AlarmPushServerAddress",
         elementText("AlarmPushServerAddress", "ApiKey=\"key-1\" AlarmServerDNS=\"push.example.com\"")},
        {1923, "AlarmPushSwitchParam", elementText("AlarmPushSwitchParam", "AlarmPushFlag=\"true\"")},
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
        {5019, "SystemAlarmParam",
         elementText("SystemAlarmParam", "DiskFullAlarmEnableFlag=\"true\" DiskIOErrorAlarmEnableFlag=\"true\" "
                                         "DiskLostAlarmEnableFlag=\"true\"")},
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
    // The reference stays valid for the rest of the program, since the static is never destroyed
    // before the tests end.
    return all;
}

// "AlarmOutId" makes the protocol entity of that name: the alarm record and
// its list are made through the area's entry.
const RegistryArea kAlarmArea{
    .area = DomainArea::Alarm,
    .registerDomains = registerAlarmDomains,
    .entries = 80,
    .nestedOnly = {5000, 5107},
    .rows = 78,
    .order = RegistrationOrder::RowsFirstInIdOrder,
    .sharedNamesByTypeId = true,
};

} // namespace

TEST(AlarmRegistry, RegistrationMatchesTheTypeTable)
{
    // Checks the area's registered ids and names against the samples, using the counts and order
    // given in kAlarmArea.
    expectAreaRegistration(kAlarmArea, alarmSamples());
}

TEST(AlarmRegistry, EveryRecordRoundTrips)
{
    // Round-trips each sample through the registry by its type id and name, expecting the text
    // written back to match the sample.
    expectAreaRoundTrips(kAlarmArea, alarmSamples());
}

// "AlarmOutId" in a message body makes the protocol entity of that name; the
// alarm record is made by type id only.
TEST(AlarmRegistry, AlarmOutIdIsMadeByTypeIdOnly)
{
    // The row for 5079 exists, so the type can still be reached by its id.
    const DomainTypeRow* row = findDomainTypeRow(5079);
    ASSERT_NE(row, nullptr);
    // This row is not reachable by name, so a body element named AlarmOutId can never produce this
    // alarm record.
    EXPECT_FALSE(row->createdByName());
    EXPECT_EQ(findDomainTypeRowByRecordKey("AlarmOutId")->typeId, 1106);
    // Both the record key and the list key resolve to row 1106, not 5079, so lookups by name go to
    // the other entity.
    EXPECT_EQ(findDomainTypeRowByListKey("AlarmOutIdList")->typeId, 1106);
    // Creation by name may return null. When it does produce something, it must be the 1106 type
    // and never the alarm record.
    std::unique_ptr<BaseDomain> byName(DomainFactory::createDomain("AlarmOutId"));
    if (byName != nullptr) {
        EXPECT_EQ(byName->getDomainType(), 1106);
    }
    std::string name;
    // In the reverse direction, id 5079 still maps to the name AlarmOutId, so the name is shared
    // while only the id selects the alarm record.
    ASSERT_TRUE(getDomainName(5079, name));
    EXPECT_EQ(name, "AlarmOutId");
}

// Reporting recorder alarm events and user events: PIRAlarmEvent,
// VideoLostAlarmEvent, NVRIntelligenceAlarmEvent and UserParamEvent.

#include <gtest/gtest.h>

#include "AlarmTestSupport.h"
#include "DomainVectorContainer.h"
#include "NVRIntelligenceAlarmEvent.h"
#include "PIRAlarmEvent.h"
#include "RecordTestSupport.h"
#include "UserParamEvent.h"
#include "VideoLostAlarmEvent.h"

using namespace rt;
using alarmtest::some;
using Tags = std::vector<std::string>;

namespace {
// Expected trace for a missing linkage list: one line for the failed node lookup and one for the
// failed parse. The PTZ, output, record and SMTP constants below follow the same two-line shape.
const char* const kLinkageMissing =
    "getConfigNode NODE_ALARM_LINKAGE_PARAM_LIST failed\nparseDomainXmlNode objAlarmLinkageParamList failed\n";
const char* const kPTZMissing =
    "getConfigNode NODE_PTZ_ACTION_PARAM_LIST failed\nparseDomainXmlNode objPTZActionParamList failed\n";
const char* const kOutMissing =
    "getConfigNode NODE_ALARM_OUT_ACTION_LIST failed\nparseDomainXmlNode objAlarmOutActionList failed\n";
const char* const kRecordMissing =
    "getConfigNode NODE_RECORD_ACTION_PARAM_LIST failed\nparseDomainXmlNode objRecordActionParamList failed\n";
const char* const kSMTPMissing =
    "getConfigNode NODE_SMTP_ACTION_PARAM_LIST failed\nparseDomainXmlNode objSMTPActionParamList failed\n";
// A missing PIR source child produces only the lookup line, with no parse line after it.
const char* const kPIRSourceMissing = "getConfigNode NODE_PIR_ALARM_SOURCE_PARAM failed\n";

// Puts one element in each of the four lists shared by the reporting events, so an emptied list is
// visible after a read.
template <class T>
void fillLists(T& r)
{
    r.setAlarmLinkageParamList(some<AlarmLinkageParam>(1));
    r.setPTZActionParamList(some<PTZActionParam>(1));
    r.setAlarmOutActionList(some<AlarmOutAction>(1));
    r.setRecordActionParamList(some<RecordActionParam>(1));
}

template <class T>
void expectListsEmpty(const T& r)
{
    EXPECT_TRUE(r.getAlarmLinkageParamList().empty());
    EXPECT_TRUE(r.getPTZActionParamList().empty());
    EXPECT_TRUE(r.getAlarmOutActionList().empty());
    EXPECT_TRUE(r.getRecordActionParamList().empty());
}

// Sets SourceType 7 and fills the lists, so a reset source shows as the type changing to 22.
void fillPIR(PIRAlarmEvent& r)
{
    PIRAlarmSourceParam source;
    source.setSourceType(7);
    r.setPIRAlarmSourceParam(source);
    fillLists(r);
}

// Shared check for the PIR cases with no children: the source reads back with SourceType 22
// instead of the 7 from fillPIR, and the four lists are empty.
void expectPIRReset(const PIRAlarmEvent& r)
{
    EXPECT_EQ(r.getPIRAlarmSourceParam().getSourceType(), 22);
    expectListsEmpty(r);
}
} // namespace

TEST(ReportingEvents, EdgeCases)
{
    // Pre-fill with source id 3, the four shared lists and one SMTP action.
    const auto filled = [](VideoLostAlarmEvent& r) {
        VideoLostAlarmParam source;
        source.setSourceID(3);
        r.setVideoLostAlarmParam(source);
        fillLists(r);
        r.setSMTPActionParamList(some<SMTPActionParam>(1));
    };
    // With no children the source is kept, but the four shared lists and the SMTP list are
    // emptied. Each missing list adds its two lines in the order linkage, PTZ, output, record,
    // SMTP.
    runReadCases<VideoLostAlarmEvent>({
        {"no children: ten lines, five empty lists, the source kept", filled, "<VideoLostAlarmEvent />", true,
         [](const VideoLostAlarmEvent& r) {
             EXPECT_EQ(r.getVideoLostAlarmParam().getSourceID(), 3);
             expectListsEmpty(r);
             EXPECT_TRUE(r.getSMTPActionParamList().empty());
         },
         std::string(kLinkageMissing) + kPTZMissing + kOutMissing + kRecordMissing + kSMTPMissing},
    });
    // Empty list elements still count as present, so the first case traces nothing and empties all
    // five lists. When only the SMTP list is missing, only its two lines appear.
    runReadCases<NVRIntelligenceAlarmEvent>({
        {"five empty list elements: nothing printed, five empty lists",
         [](NVRIntelligenceAlarmEvent& r) {
             fillLists(r);
             r.setSMTPActionParamList(some<SMTPActionParam>(2));
         },
         "<E><AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList /><RecordActionParamList />"
         "<SMTPActionParamList /></E>",
         true,
         [](const NVRIntelligenceAlarmEvent& r) {
             expectListsEmpty(r);
             EXPECT_TRUE(r.getSMTPActionParamList().empty());
         }},
        {"one list missing: its two lines only", nullptr,
         "<E><AlarmLinkageParamList /><PTZActionParamList /><AlarmOutActionList /><RecordActionParamList /></E>",
         true, [](const NVRIntelligenceAlarmEvent&) {}, kSMTPMissing},
    });

    // The PIR event reports through the trace: nothing at the default
    // threshold, the level-1 lines at 1, all of them at 3. A missing source
    // child resets the source.
    runReadCases<PIRAlarmEvent>({{"threshold 0", fillPIR, "<PIRAlarmEvent />", true, expectPIRReset, ""}}, 0);
    // At threshold 1 the source line and the output, record and PTZ pairs appear in the PIR
    // event's read order. The linkage pair appears only once the threshold reaches 3.
    runReadCases<PIRAlarmEvent>(
        {{"threshold 1", fillPIR, "<PIRAlarmEvent />", true, expectPIRReset,
          std::string(kPIRSourceMissing) + kOutMissing + kRecordMissing + kPTZMissing}},
        1);
    runReadCases<PIRAlarmEvent>(
        {{"threshold 3", fillPIR, "<PIRAlarmEvent />", true, expectPIRReset,
          std::string(kPIRSourceMissing) + kOutMissing + kRecordMissing + kPTZMissing + kLinkageMissing}},
        3);
    // A present source child replaces the source: SourceType reads 0 from the child's missing
    // attribute, where a missing child gave 22, and SourceID 2 is taken.
    runReadCases<PIRAlarmEvent>(
        {{"a present source replaces it", fillPIR,
          "<PIRAlarmEvent><PIRAlarmSourceParam SourceID=\"2\" /><AlarmOutActionList /><RecordActionParamList />"
          "<PTZActionParamList /><AlarmLinkageParamList /></PIRAlarmEvent>",
          true,
          [](const PIRAlarmEvent& r) {
              EXPECT_EQ(r.getPIRAlarmSourceParam().getSourceType(), 0);
              EXPECT_EQ(r.getPIRAlarmSourceParam().getSourceID(), 2);
          }}},
        3);

    // Both attributes missing: the name becomes empty and the event id 0 instead of keeping
    // "admin" and 4. Each missing attribute traces its own line, ending in a space before the
    // newline.
    runReadCases<UserParamEvent>({
        {"no attributes: two lines, empty name, event 0",
         [](UserParamEvent& r) {
             r.setUserName("admin");
             r.setEventId(4);
         },
         "<UserParamEvent />", true,
         [](const UserParamEvent& r) {
             EXPECT_EQ(r.getUserName(), "");
             EXPECT_EQ(r.getEventId(), 0);
         },
         "getProperty get UserName failed \ngetProperty get EventId failed \n"},
    });
}

TEST(ReportingEvents, WritingAndLists)
{
    {
        // The trace is captured at threshold 3 during the writes below. The empty take at the end
        // shows that writing these events reports nothing.
        Output out(3);
        // The NVR event writes its source under NVRIntelligenceAlarm, with SourceType 0 and no
        // ValidLevel, followed by five lists including SMTP.
        EXPECT_EQ(written(NVRIntelligenceAlarmEvent()),
                  "<NVRIntelligenceAlarmEvent>\n"
                  "\t<NVRIntelligenceAlarm SourceType=\"0\" SourceID=\"0\" SourceName=\"\" EnableFlag=\"false\" "
                  "AlarmInterval=\"0\">\n"
                  "\t\t<AlarmTime>\n\t\t\t<ScheduleTimeList />\n\t\t</AlarmTime>\n"
                  "\t</NVRIntelligenceAlarm>\n"
                  "\t<AlarmLinkageParamList />\n\t<PTZActionParamList />\n\t<AlarmOutActionList />\n"
                  "\t<RecordActionParamList />\n\t<SMTPActionParamList />\n"
                  "</NVRIntelligenceAlarmEvent>\n");
        // The PIR event writes its lists in its own order: output, record, PTZ, then linkage last.
        EXPECT_EQ(alarmtest::writtenChildTags(PIRAlarmEvent()),
                  (Tags{"PIRAlarmSourceParam", "AlarmOutActionList", "RecordActionParamList", "PTZActionParamList",
                        "AlarmLinkageParamList"}));
        EXPECT_EQ(out.take(), "");
    }

    // "SessionParam" items, read back through the virtual form.
    DomainVectorContainer<VideoLostAlarmEvent> lost;
    // Only the second event gets an SMTP action. Its items are tagged SessionParam, and reading
    // the printed text back through the same mapper yields two events, the second keeping its
    // action with ActionType 2.
    lost.domainList().resize(2);
    lost.domainList()[1].setSMTPActionParamList(some<SMTPActionParam>(1));
    Node node = newNode("VideoLostAlarmEventList");
    ASSERT_TRUE(virtualWrite<VideoLostAlarmEvent>(lost, node));
    const std::string text = print(node);
    EXPECT_EQ(alarmtest::childTags(text), (Tags{"SessionParam", "SessionParam"}));
    DomainVectorContainer<VideoLostAlarmEvent> again;
    ASSERT_TRUE(virtualRead<VideoLostAlarmEvent>(text, again));
    ASSERT_EQ(again.domainList().size(), 2u);
    EXPECT_EQ(again.domainList()[1].getSMTPActionParamList().size(), 1u);
    EXPECT_EQ(again.domainList()[1].getSMTPActionParamList()[0].getActionType(), 2);

    // "CloseVideo" items with both attributes.
    std::vector<UserParamEvent> users(2);
    // Only the first user gets values; the items are tagged CloseVideo, and the second prints both
    // attributes at their defaults.
    users[0].setUserName("u");
    users[0].setEventId(3);
    EXPECT_EQ(writtenList(users, "UserParamEventList"),
              "<UserParamEventList>\n\t<CloseVideo UserName=\"u\" EventId=\"3\" />\n"
              "\t<CloseVideo UserName=\"\" EventId=\"0\" />\n</UserParamEventList>\n");

    // The PIR mapper takes its own records and containers, nothing else, and
    // then reports nothing.
    Output out(3);
    // The PIR mapper accepts its own record and a container of them, and the container read yields
    // one item. The take then discards whatever these produced, so the quiet capture starts empty.
    PIRAlarmEvent pir;
    DomainVectorContainer<PIRAlarmEvent> pirs;
    Node pirNode = newNode("PIRAlarmEvent");
    EXPECT_TRUE(virtualWrite<PIRAlarmEvent>(pir, pirNode));
    EXPECT_TRUE(virtualRead<PIRAlarmEvent>("<L><PIRAlarmEvent /></L>", pirs));
    EXPECT_EQ(pirs.domainList().size(), 1u);
    out.take();
    Output quiet(3);
    UserParamEvent user;
    Node userNode = newNode("X");
    // The PIR mapper refuses a UserParamEvent and a container of video-lost events. The node stays
    // empty and nothing is traced.
    EXPECT_FALSE(virtualWrite<PIRAlarmEvent>(user, userNode));
    EXPECT_FALSE(virtualRead<PIRAlarmEvent>("<X />", user));
    EXPECT_FALSE(virtualRead<PIRAlarmEvent>("<X />", lost));
    EXPECT_EQ(print(userNode), "<X />\n");
    EXPECT_EQ(quiet.take(), "");
}

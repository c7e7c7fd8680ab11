// The rule base IntelligentEvent, as the child "IntelligentEvent" of a rule
// (written on the bad-signal rule, which has nothing else but one flag).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "IntelligentEvent.h"
#include "RecordTestSupport.h"
#include "SignalBadParam.h"

using namespace rt;
using analyticstest::defaultEvent;

namespace
{
// A rule whose base holds one entry in every list and a schedule.
SignalBadParam filledRuleBase()
{
    // Every list holds one entry and the schedule one segment, so read cases can see which lists a
    // read replaced (size changes) and which it kept (size 1).
    SignalBadParam r;
    r.setSourceID(3);
    r.setSourceName("cam 1");
    r.setEnableFlag(true);
    r.setAlarmInterval(30);
    ScheduleTime segment;
    segment.setWeekDay(1);
    segment.setEndTime(3600);
    // The segment sets only WeekDay and EndTime, so StartTime writes as 0.
    ScheduleTimeParam schedule;
    schedule.setScheduleTimeList({segment});
    r.setScheduleTimeParam(schedule);
    AlarmLinkageParam linkage;
    linkage.setActionType(2);
    r.setAlarmLinkageParamList({linkage});
    r.setPTZActionParamList({PTZActionParam()});
    r.setAlarmOutActionList({AlarmOutAction()});
    r.setRecordActionParamList({RecordActionParam()});
    return r;
}

// The rule element around an event element.
std::string ruleAround(const std::string& event)
{
    // IsGetDetail="true" on the rule lets the checks show the rule's own flag is read alongside
    // its event child.
    return "<SignalBadParam IsGetDetail=\"true\">" + event + "</SignalBadParam>";
}

// One linkage with ActionType 6, unlike the filled rule's 2, so a replaced linkage list is
// recognisable.
const char* const kRuleBaseLists =
    "<AlarmLinkageParamList><AlarmLinkageParam ActionType=\"6\" /></AlarmLinkageParamList>";
} // namespace

TEST(AnalyticsRuleBase, EdgeCases)
{
    // Each write case gives a name, a builder for the record and the exact expected text.
    runWriteCases<SignalBadParam>({
        {"empty lists: all five children still written", [] { return SignalBadParam(); },
         "<SignalBadParam IsGetDetail=\"false\">\n" + defaultEvent(18) + "</SignalBadParam>\n"},
        {"the base's attributes, then schedule and the four lists", filledRuleBase,
         "<SignalBadParam IsGetDetail=\"false\">\n"
         "\t<IntelligentEvent SourceType=\"18\" SourceID=\"3\" SourceName=\"cam 1\" EnableFlag=\"true\" "
         "AlarmInterval=\"30\">\n"
         "\t\t<ScheduleTimeParam>\n\t\t\t<ScheduleTimeList>\n"
         "\t\t\t\t<ScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\" />\n"
         "\t\t\t</ScheduleTimeList>\n\t\t</ScheduleTimeParam>\n"
         "\t\t<AlarmLinkageParamList>\n\t\t\t<AlarmLinkageParam ActionType=\"2\" ActionID=\"0\" />\n"
         "\t\t</AlarmLinkageParamList>\n"
         "\t\t<PTZActionParamList>\n\t\t\t<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" "
         "PTZActionType=\"0\" PTZActionID=\"3\" PTZChannelID=\"0\" />\n\t\t</PTZActionParamList>\n"
         "\t\t<AlarmOutActionList>\n\t\t\t<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" "
         "DeviceId=\"\" AlarmOutId=\"0\" AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"0\" />\n"
         "\t\t</AlarmOutActionList>\n"
         "\t\t<RecordActionParamList>\n\t\t\t<RecordActionParam ActionType=\"4\" ActionID=\"0\" ActionName=\"\" "
         "PreRecordFlag=\"false\" DelayRecordTime=\"0\" />\n\t\t</RecordActionParamList>\n"
         "\t</IntelligentEvent>\n</SignalBadParam>\n"},
    });

    // Setup replacing the record with the filled rule, so reads show what they replace and what
    // they keep.
    const auto filled = [](SignalBadParam& r) { r = filledRuleBase(); };
    // Passes only if all five lists still hold their single filled entry.
    const auto listsKept = [](const SignalBadParam& r) {
        EXPECT_EQ(r.getScheduleTimeParam().getScheduleTimeList().size(), 1u);
        EXPECT_EQ(r.getAlarmLinkageParamList().size(), 1u);
        EXPECT_EQ(r.getPTZActionParamList().size(), 1u);
        EXPECT_EQ(r.getAlarmOutActionList().size(), 1u);
        EXPECT_EQ(r.getRecordActionParamList().size(), 1u);
    };
    runReadCases<SignalBadParam>({
        {"a whole event", filled,
         ruleAround(analyticstest::eventInput(
             "SourceType=\"18\" SourceID=\"4\" SourceName=\"n\" EnableFlag=\"TRUE\" AlarmInterval=\"60\"")),
         true,
         [](const SignalBadParam& r) {
             EXPECT_EQ(r.getSourceID(), 4);
             EXPECT_EQ(r.getSourceName(), "n");
             EXPECT_TRUE(r.getEnableFlag());
             EXPECT_EQ(r.getAlarmInterval(), 60);
             // eventInput supplies an event whose lists are empty, so each held entry is removed.
             EXPECT_TRUE(r.getScheduleTimeParam().getScheduleTimeList().empty());
             EXPECT_TRUE(r.getAlarmLinkageParamList().empty());
             EXPECT_TRUE(r.getRecordActionParamList().empty());
             // The rule's own flag is read from the outer element, alongside the event.
             EXPECT_TRUE(r.getIsGetDetail());
         }},
        {"no SourceType: 0, over the constructor's value", nullptr,
         ruleAround(analyticstest::eventInput("AlarmInterval=\"1\"")), true,
         [](const SignalBadParam& r) { EXPECT_EQ(r.getSourceType(), 0); }},
        {"no AlarmInterval: its line; the four values before it stored, the rest kept; the rule reads on", filled,
         ruleAround(analyticstest::eventInput("SourceType=\"7\" SourceName=\"x\"")), true,
         [listsKept](const SignalBadParam& r) {
             // SourceType, SourceID, SourceName and EnableFlag are read before AlarmInterval;
             // absent ones get 0 and false, overwriting the filled 3 and true.
             EXPECT_EQ(r.getSourceType(), 7);
             EXPECT_EQ(r.getSourceID(), 0);
             EXPECT_EQ(r.getSourceName(), "x");
             EXPECT_FALSE(r.getEnableFlag());
             // AlarmInterval fails, so the filled 30 stays and no child list is read; the rule
             // read still returns true.
             EXPECT_EQ(r.getAlarmInterval(), 30);
             listsKept(r);
             EXPECT_TRUE(r.getIsGetDetail());
         },
         "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n"},
        {"no PTZ list: schedule and linkages replaced, the later lists kept", filled,
         ruleAround(std::string("<IntelligentEvent AlarmInterval=\"1\"><ScheduleTimeParam>"
                                "<ScheduleTimeList><A WeekDay=\"2\" /><B WeekDay=\"3\" /></ScheduleTimeList>"
                                "</ScheduleTimeParam>") +
                    kRuleBaseLists + "<AlarmOutActionList /><RecordActionParamList /></IntelligentEvent>"),
         true,
         [](const SignalBadParam& r) {
             // The schedule list is replaced with two entries even though their tags are A and B.
             EXPECT_EQ(r.getScheduleTimeParam().getScheduleTimeList().size(), 2u);
             ASSERT_EQ(r.getAlarmLinkageParamList().size(), 1u);
             EXPECT_EQ(r.getAlarmLinkageParamList()[0].getActionType(), 6);
             // The PTZ list is missing, so it and the two lists after it keep their entries even
             // though those elements are present and empty.
             EXPECT_EQ(r.getPTZActionParamList().size(), 1u);
             EXPECT_EQ(r.getAlarmOutActionList().size(), 1u);
             EXPECT_EQ(r.getRecordActionParamList().size(), 1u);
         }},
        {"no schedule: nothing after it replaced", filled,
         ruleAround(std::string("<IntelligentEvent AlarmInterval=\"1\">") + kRuleBaseLists +
                    "<PTZActionParamList /><AlarmOutActionList /><RecordActionParamList /></IntelligentEvent>"),
         true, listsKept},
        {"an empty record list empties it; a schedule without list is empty", filled,
         ruleAround(analyticstest::eventInput("AlarmInterval=\"1\"")), true,
         [](const SignalBadParam& r) {
             // eventInput's empty record list empties it, and its schedule element without a list
             // empties the schedule.
             EXPECT_TRUE(r.getScheduleTimeParam().getScheduleTimeList().empty());
             EXPECT_TRUE(r.getRecordActionParamList().empty());
             EXPECT_TRUE(r.getPTZActionParamList().empty());
         }},
    });

    // The base's own mapper reads and writes the same element.
    IntelligentEvent event;
    // The base alone carries type id 2000; the copy checks below show a rule carries its own.
    EXPECT_EQ(event.getDomainType(), 2000);
    ASSERT_TRUE(readInto(analyticstest::eventInput("SourceType=\"9\" AlarmInterval=\"2\""), event));
    // The expected text is the default event for SourceType 9 with the 17 characters of
    // AlarmInterval="0" replaced by AlarmInterval="2".
    EXPECT_EQ(written(event), defaultEvent(9, "").replace(defaultEvent(9, "").find("AlarmInterval=\"0\""), 17,
                                                          "AlarmInterval=\"2\""));

    // Copies carry the base with the rule's own type id.
    SignalBadParam source = filledRuleBase();
    source.setSourceType(42);
    SignalBadParam copy(source);
    // The copy keeps the rule's type id 2034, not the base's 2000, along with the base's values
    // and lists.
    EXPECT_EQ(copy.getDomainType(), 2034);
    EXPECT_EQ(copy.getSourceType(), 42);
    EXPECT_EQ(copy.getAlarmOutActionList().size(), 1u);
    SignalBadParam assigned;
    assigned = source;
    // Assignment carries the type id and the base's values in the same way.
    EXPECT_EQ(assigned.getDomainType(), 2034);
    EXPECT_EQ(assigned.getSourceName(), "cam 1");
}

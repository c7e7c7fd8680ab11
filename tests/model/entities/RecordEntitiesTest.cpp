// Recording entities: EtRecordQuery, EtRecordTimeSegment, EtRecordPolicy with
// its EtScheduleTime schedule, EtRecordOpen, EtRecordState,
// EtRecordServiceState, EtRecordSegmentFirstTimeStampResp, EtResultNumber
// and EtBeginTime.

#include <gtest/gtest.h>

#include <climits>

#include "EtRecordOpen.h"
#include "EtRecordPolicy.h"
#include "EtRecordQuery.h"
#include "EtRecordSegmentFirstTimeStampResp.h"
#include "EtRecordState.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a schedule entry; the writer emits its fields in this order: WeekDay, StartTime, EndTime.
EtScheduleTime recordEntitySchedule(int day, int start, int end)
{
    EtScheduleTime s;
    s.setWeekDay(day);
    s.setStartTime(start);
    s.setEndTime(end);
    return s;
}

// Builds a state item with the three fields written as DeviceId, ChannelId and State.
RecordState recordEntityState(const char* device, int channel, int state)
{
    RecordState s;
    s.setDeviceId(device);
    s.setChannelId(channel);
    s.setState(state);
    return s;
}
} // namespace

// Covers the record policy schedule, replacement of the open request's record info, state lists,
// the split time stamp, and lenient query reads.
TEST(RecordEntities, EdgeCases)
{
    runWriteCases<EtRecordPolicy>({
        {"the misspelt record type; an empty schedule is still written",
         [] {
             EtRecordPolicy p;
             // The attribute is spelt "ScheduleReocrdType", the same as its accessor, and the
             // write must use that spelling.
             p.setScheduleReocrdType(2);
             p.setCycleWriteFlag(true);
             return p;
         },
         "<EtRecordPolicy ScheduleRecordOpenFlag=\"false\" ScheduleReocrdType=\"2\" ChannelId=\"0\" StreamId=\"0\" "
         "SaveDays=\"0\" AudioOpenFlag=\"false\" CycleWriteFlag=\"true\" DiskGroupId=\"0\">\n"
         "\t<ScheduleTimeList />\n</EtRecordPolicy>\n"},
        {"schedule items carry the class name",
         [] {
             EtRecordPolicy p;
             // One entry, written under its class name EtScheduleTime inside ScheduleTimeList.
             p.setScheduleTimeList({recordEntitySchedule(1, 0, 3600)});
             return p;
         },
         "<EtRecordPolicy ScheduleRecordOpenFlag=\"false\" ScheduleReocrdType=\"0\" ChannelId=\"0\" StreamId=\"0\" "
         "SaveDays=\"0\" AudioOpenFlag=\"false\" CycleWriteFlag=\"false\" DiskGroupId=\"0\">\n"
         "\t<ScheduleTimeList>\n\t\t<EtScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\" />\n"
         "\t</ScheduleTimeList>\n</EtRecordPolicy>\n"},
    });

    // Presets a record type of 9 and two schedule entries, so each read must replace both.
    const auto scheduled = [](EtRecordPolicy& p) {
        p.setScheduleReocrdType(9);
        p.setScheduleTimeList({recordEntitySchedule(1, 2, 3), recordEntitySchedule(4, 5, 6)});
    };
    // An empty child and a missing child both leave an empty schedule. Item tags are not checked.
    runReadCases<EtRecordPolicy>({
        {"an empty schedule child reads as an empty list", scheduled,
         "<RecordPolicy ScheduleReocrdType=\"1\"><ScheduleTimeList /></RecordPolicy>", true,
         [](const EtRecordPolicy& p) {
             EXPECT_EQ(p.getScheduleReocrdType(), 1);
             EXPECT_TRUE(p.getScheduleTimeList().empty());
         }},
        {"no schedule child empties the list", scheduled, "<RecordPolicy SaveDays=\"30\" />", true,
         [](const EtRecordPolicy& p) {
             EXPECT_EQ(p.getSaveDays(), 30);
             EXPECT_TRUE(p.getScheduleTimeList().empty());
         }},
        {"schedule items of any tag, in document order", {},
         "<RecordPolicy><ScheduleTimeList><Other WeekDay=\"3\" /><EtScheduleTime WeekDay=\"5\" EndTime=\"7\" />"
         "</ScheduleTimeList></RecordPolicy>",
         true,
         [](const EtRecordPolicy& p) {
             ASSERT_EQ(p.getScheduleTimeList().size(), 2u);
             EXPECT_EQ(p.getScheduleTimeList()[0].getWeekDay(), 3);
             EXPECT_EQ(p.getScheduleTimeList()[1].getWeekDay(), 5);
             EXPECT_EQ(p.getScheduleTimeList()[1].getEndTime(), 7);
             // The entry reports domain type 805 whatever tag introduced it.
             EXPECT_EQ(p.getScheduleTimeList()[1].getDomainType(), 805);
         }},
        {"\"ScheduleRecordType\" is not the attribute: 0", scheduled,
         "<RecordPolicy ScheduleRecordType=\"4\" ScheduleRecordOpenFlag=\"TRUE\"><ScheduleTimeList /></RecordPolicy>",
         true,
         [](const EtRecordPolicy& p) {
             EXPECT_EQ(p.getScheduleReocrdType(), 0);
             EXPECT_TRUE(p.getScheduleRecordOpenFlag());
         }},
    });

    // Presets the recording info and a Mode of 7, so the reads show what each case keeps or
    // resets.
    const auto opened = [](EtRecordOpen& o) {
        RecordInfo info;
        info.setDeviceId("held");
        info.setChannelId(4);
        o.setRecordInfo(info);
        o.setMode(7);
    };
    runReadCases<EtRecordOpen>({
        {"no RecordInfo child keeps the recording, Mode is still read", opened, "<RecordOpen Mode=\"2\" />", true,
         [](const EtRecordOpen& o) {
             EXPECT_EQ(o.getRecordInfo().getDeviceId(), "held");
             EXPECT_EQ(o.getRecordInfo().getChannelId(), 4);
             EXPECT_EQ(o.getMode(), 2);
         }},
        {"a RecordInfo child replaces the whole recording; no Mode reads 0", opened,
         "<RecordOpen><RecordInfo ChannelId=\"9\" LockFile=\"true\" /></RecordOpen>", true,
         [](const EtRecordOpen& o) {
             EXPECT_EQ(o.getRecordInfo().getDeviceId(), "");
             EXPECT_EQ(o.getRecordInfo().getChannelId(), 9);
             EXPECT_TRUE(o.getRecordInfo().getLockFile());
             EXPECT_EQ(o.getMode(), 0);
         }},
    });

    // A preset device id and a one-item list, both expected to be replaced.
    const auto states = [](EtRecordState& s) {
        s.setDeviceId("old");
        s.setRecordStateList({recordEntityState("a", 1, 1)});
    };
    runWriteCases<EtRecordState>({
        {"items named after the recording area's record",
         [] {
             EtRecordState s;
             s.setDeviceId("nvr");
             s.setRecordStateList({recordEntityState("cam", 2, 1)});
             return s;
         },
         "<EtRecordState DeviceId=\"nvr\">\n\t<RecordStateList>\n"
         "\t\t<RecordState DeviceId=\"cam\" ChannelId=\"2\" State=\"1\" />\n"
         "\t</RecordStateList>\n</EtRecordState>\n"},
    });
    runReadCases<EtRecordState>({
        {"no list child: an empty list and an empty device id", states, "<RecordState />", true,
         [](const EtRecordState& s) {
             EXPECT_EQ(s.getDeviceId(), "");
             EXPECT_TRUE(s.getRecordStateList().empty());
         }},
        {"list items of any tag replace the list", states,
         "<RecordState DeviceId=\"d\"><RecordStateList><RecordState ChannelId=\"3\" /><X State=\"2\" />"
         "</RecordStateList></RecordState>",
         true,
         [](const EtRecordState& s) {
             ASSERT_EQ(s.getRecordStateList().size(), 2u);
             EXPECT_EQ(s.getRecordStateList()[0].getChannelId(), 3);
             EXPECT_EQ(s.getRecordStateList()[1].getState(), 2);
             // Every list item reports domain type 282, the RecordState item's type, whatever its
             // tag.
             EXPECT_EQ(s.getRecordStateList()[1].getDomainType(), 282);
         }},
    });

    // The two halves of the time stamp are two ints, never combined.
    runWriteCases<EtRecordSegmentFirstTimeStampResp>({
        {"a low half of 2^31 or more travels negative",
         [] {
             EtRecordSegmentFirstTimeStampResp r;
             // High 1 and low -1 are stored and written as two ints; nothing joins them into 2^32
             // + 0xFFFFFFFF.
             r.setTimeStampLengthHigh32(1);
             r.setTimeStampLengthLow32(-1);
             return r;
         },
         "<EtRecordSegmentFirstTimeStampResp TimeStampLengthHigh32=\"1\" TimeStampLengthLow32=\"-1\" />\n"},
    });
    runReadCases<EtRecordSegmentFirstTimeStampResp>({
        {"-1 and the int limits read back unchanged", {},
         "<RecordSegmentFirstTimeStampResp TimeStampLengthHigh32=\"-2147483648\" TimeStampLengthLow32=\"-1\" />",
         true,
         [](const EtRecordSegmentFirstTimeStampResp& r) {
             // INT_MIN must survive the read unchanged.
             EXPECT_EQ(r.getTimeStampLengthHigh32(), INT_MIN);
             EXPECT_EQ(r.getTimeStampLengthLow32(), -1);
         }},
    });

    // No log line is expected. Missing attributes reset the presets of 1 and 5 to 0.
    runReadCases<EtRecordQuery>({
        {"silent: missing attributes read 0",
         [](EtRecordQuery& q) {
             q.setChannelId(1);
             q.setRecordType(5);
         },
         "<RecordQuery BeginTime=\"100\" EndTime=\"12abc\" />", true,
         [](const EtRecordQuery& q) {
             EXPECT_EQ(q.getChannelId(), 0);
             EXPECT_EQ(q.getBeginTime(), 100);
             // "12abc" reads as 12: the leading digits are parsed and the rest is ignored.
             EXPECT_EQ(q.getEndTime(), 12);
             EXPECT_EQ(q.getRecordType(), 0);
         }},
    });
}

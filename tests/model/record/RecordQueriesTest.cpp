// Recording queries and their answers: RecordQueryInfo, RecordQueryCondition,
// RecordQueryResult, RecordTimeSegment, RecordSummaryInfo and
// RecordFileSearchParam.

#include <gtest/gtest.h>

#include "RecordAreaTestSupport.h"
#include "RecordFileSearchParam.h"
#include "RecordQueryCondition.h"
#include "RecordQueryInfo.h"
#include "RecordQueryResult.h"
#include "RecordSummaryInfo.h"
#include "RecordTestSupport.h"
#include "RecordTimeSegment.h"

using namespace rt;

namespace {
// Builds an alarm type from a major and a minor number.
AlarmExType alarmType(int major, int minor)
{
    AlarmExType a;
    a.setMajorType(major);
    a.setMinorType(minor);
    return a;
}

// A span on one fixed day, from one whole hour to another, with minutes and seconds 0.
RecordTimeSegment span(int fromHour, int toHour)
{
    RecordTimeSegment s;
    s.setRecordBeginTime(calendar(2014, 3, 1, fromHour));
    s.setRecordEndTime(calendar(2014, 3, 1, toHour));
    return s;
}
} // namespace

TEST(RecordQueries, EdgeCases)
{
    // "RecordBeginTime" and "RecordEndTime" are calendar children of a span,
    // and plain numbers in the query condition.
    runWriteCases<RecordQueryResult>({
        {"one span: its attributes, then its two time children",
         [] {
             // One span with a data length, the alarm flag and an encoder type. The expected text
             // puts Lock, still false, among its attributes and the two calendar times as children
             // in begin, end order.
             RecordTimeSegment s = span(8, 9);
             s.setRecordDataLength(1024);
             s.setAlarmRecord(true);
             s.setVideoEncoderType(1);
             RecordQueryResult r;
             r.setRecordTimeSegmentList({s});
             return r;
         },
         "<RecordQueryResult>\n\t<RecordTimeSegmentList>\n"
         "\t\t<RecordTimeSegment RecordDataLength=\"1024\" Lock=\"false\" AlarmRecord=\"true\" "
         "VideoEncoderType=\"1\">\n"
         "\t\t\t<RecordBeginTime " + calendarText(2014, 3, 1, 8) + " />\n"
         "\t\t\t<RecordEndTime " + calendarText(2014, 3, 1, 9) + " />\n"
         "\t\t</RecordTimeSegment>\n\t</RecordTimeSegmentList>\n</RecordQueryResult>\n"},
        {"no spans: an empty list child", [] { return RecordQueryResult(); },
         "<RecordQueryResult>\n\t<RecordTimeSegmentList />\n</RecordQueryResult>\n"},
    });
    runWriteCases<RecordQueryCondition>({
        {"number and calendar begin side by side, an empty alarm type list",
         [] {
             // The number begin 5 and the calendar begin are separate fields. The calendar end was
             // never set and is still written as a zero time, and the empty alarm list as an empty
             // child.
             RecordQueryCondition c;
             c.setRecordBeginTime(5);
             c.setStructRecordBeginTime(calendar(2014, 3, 1, 8));
             c.setRecordEndTime(6);
             return c;
         },
         "<RecordQueryCondition DeviceId=\"\" DeviceIp=\"\" ChannelId=\"0\" RecordBeginTime=\"5\" "
         "RecordEndTime=\"6\" RecordSegmentInterval=\"0\" RecordQueryTimePrecision=\"0\" LockFlag=\"false\" "
         "AlarmFlag=\"false\">\n"
         "\t<StructRecordBeginTime " + calendarText(2014, 3, 1, 8) + " />\n"
         "\t<StructRecordEndTime " + kZeroTime + " />\n"
         "\t<AlarmExTypeList />\n"
         "</RecordQueryCondition>\n"},
    });

    runReadCases<RecordQueryInfo>({
        {"no QueryInfo child: the criteria stay, the own attributes are all set",
         [](RecordQueryInfo& r) {
             // The preset sets both the nested criteria and the outer fields. Without a QueryInfo
             // child, channel 4 and hour 8 stay in the criteria, while DeviceId, LockFlag and Type
             // reset and the outer ChannelId reads 3.
             QueryInfo q;
             q.setChannelId(4);
             q.setBeginTime(calendar(2014, 1, 1, 8));
             r.setQueryInfo(q);
             r.setDeviceId("old");
             r.setLockFlag(true);
             r.setType(7);
         },
         "<RecordQueryInfo ChannelId=\"3\" />", true,
         [](const RecordQueryInfo& r) {
             EXPECT_EQ(r.getQueryInfo().getChannelId(), 4);
             EXPECT_EQ(r.getQueryInfo().getBeginTime().getHour(), 8);
             EXPECT_EQ(r.getChannelId(), 3);
             EXPECT_EQ(r.getDeviceId(), "");
             EXPECT_FALSE(r.getLockFlag());
             EXPECT_EQ(r.getType(), 0);
         }},
        {"a QueryInfo child replaces the criteria as a whole",
         [](RecordQueryInfo& r) {
             // A QueryInfo child replaces the criteria as a whole, so precision 9 and hour 8 are
             // lost. The outer ChannelId stays 0 because the attribute sits only on the child.
             QueryInfo q;
             q.setPrecision(9);
             q.setBeginTime(calendar(2014, 1, 1, 8));
             r.setQueryInfo(q);
         },
         "<RecordQueryInfo><QueryInfo ChannelId=\"2\" /></RecordQueryInfo>", true,
         [](const RecordQueryInfo& r) {
             EXPECT_EQ(r.getQueryInfo().getChannelId(), 2);
             EXPECT_EQ(r.getQueryInfo().getPrecision(), 0);
             EXPECT_EQ(r.getQueryInfo().getBeginTime().getHour(), 0);
             EXPECT_EQ(r.getChannelId(), 0);
         }},
    });

    // Preset with two alarm types, so the cases show when the list is cleared.
    const auto twoTypes = [](RecordQueryCondition& c) { c.setAlarmExTypeList({alarmType(1, 2), alarmType(3, 4)}); };
    runReadCases<RecordQueryCondition>({
        {"no AlarmExTypeList empties the list", twoTypes, "<RecordQueryCondition LockFlag=\"true\" />", true,
         [](const RecordQueryCondition& c) {
             // The alarm list is cleared whether its child is missing or empty. The calendar
             // children are handled differently: they are kept when missing.
             EXPECT_TRUE(c.getAlarmExTypeList().empty());
             EXPECT_TRUE(c.getLockFlag());
         }},
        {"an empty AlarmExTypeList empties it too", twoTypes,
         "<RecordQueryCondition><AlarmExTypeList /></RecordQueryCondition>", true,
         [](const RecordQueryCondition& c) { EXPECT_TRUE(c.getAlarmExTypeList().empty()); }},
        {"items of any tag; the number and calendar begin read apart",
         [](RecordQueryCondition& c) { c.setStructRecordEndTime(calendar(2015, 2, 2, 2)); },
         "<RecordQueryCondition RecordBeginTime=\"5\"><StructRecordBeginTime Year=\"2014\" Hour=\"8\" />"
         "<AlarmExTypeList><AlarmExType MajorType=\"1\" /><Other MinorType=\"-1\" AlarmExTypeName=\"n\" />"
         "</AlarmExTypeList></RecordQueryCondition>",
         true,
         [](const RecordQueryCondition& c) {
             // The number begin comes from the attribute and the calendar begin from its child.
             // The calendar end has no child and keeps the preset year 2015, while the number end
             // reads 0. The alarm items are read whatever their tags.
             EXPECT_EQ(c.getRecordBeginTime(), 5);
             EXPECT_EQ(c.getStructRecordBeginTime().getHour(), 8);
             EXPECT_EQ(c.getStructRecordEndTime().getYear(), 2015);  // no child: kept
             EXPECT_EQ(c.getRecordEndTime(), 0);
             ASSERT_EQ(c.getAlarmExTypeList().size(), 2u);
             EXPECT_EQ(c.getAlarmExTypeList()[0].getMajorType(), 1);
             EXPECT_EQ(c.getAlarmExTypeList()[1].getMinorType(), -1);
             EXPECT_EQ(c.getAlarmExTypeList()[1].getAlarmExTypeName(), "n");
         }},
    });

    runReadCases<RecordQueryResult>({
        {"no list child: no spans", [](RecordQueryResult& r) { r.setRecordTimeSegmentList({span(1, 2)}); },
         "<RecordQueryResult />", true,
         [](const RecordQueryResult& r) { EXPECT_TRUE(r.getRecordTimeSegmentList().empty()); }},
        {"three children of any tags are three spans", {},
         "<RecordQueryResult><RecordTimeSegmentList><RecordTimeSegment RecordDataLength=\"1\" /><A />"
         "<B Lock=\"true\" /></RecordTimeSegmentList></RecordQueryResult>",
         true,
         [](const RecordQueryResult& r) {
             ASSERT_EQ(r.getRecordTimeSegmentList().size(), 3u);
             EXPECT_EQ(r.getRecordTimeSegmentList()[0].getRecordDataLength(), 1);
             EXPECT_TRUE(r.getRecordTimeSegmentList()[2].getLock());
         }},
    });

    runReadCases<RecordTimeSegment>({
        {"no RecordEndTime keeps the end; TRUE reads true",
         [](RecordTimeSegment& s) { s = span(8, 9); },
         "<RecordTimeSegment Lock=\"TRUE\"><RecordBeginTime Hour=\"10\" /></RecordTimeSegment>", true,
         [](const RecordTimeSegment& s) {
             // Lock "TRUE" reads true. The begin child replaces its time whole, so the year is 0,
             // while the missing end child keeps hour 9.
             EXPECT_TRUE(s.getLock());
             EXPECT_EQ(s.getRecordBeginTime().getHour(), 10);
             EXPECT_EQ(s.getRecordBeginTime().getYear(), 0);  // replaced as a whole
             EXPECT_EQ(s.getRecordEndTime().getHour(), 9);
         }},
        {"\"1\" is no boolean", [](RecordTimeSegment& s) { s.setAlarmRecord(true); },
         "<RecordTimeSegment Lock=\"1\" AlarmRecord=\"yes\" />", true,
         [](const RecordTimeSegment& s) {
             // "1" and "yes" both read as false, even over a preset AlarmRecord true.
             EXPECT_FALSE(s.getLock());
             EXPECT_FALSE(s.getAlarmRecord());
         }},
    });

    runReadCases<RecordSummaryInfo>({
        {"a missing calendar end keeps it while the number end reads 0",
         [](RecordSummaryInfo& r) {
             r.setRecordEndTime(77);
             r.setRecordEndTimeStruct(calendar(2014, 3, 1, 9));
         },
         "<RecordSummaryInfo RecordBeginTime=\"5\"><RecordBeginTimeStruct Hour=\"7\" /></RecordSummaryInfo>", true,
         [](const RecordSummaryInfo& r) {
             // The number end 77 resets to 0 for lack of an attribute, while the calendar end, a
             // child, keeps the preset hour 9. The begin calendar is replaced with hour 7.
             EXPECT_EQ(r.getRecordBeginTime(), 5);
             EXPECT_EQ(r.getRecordBeginTimeStruct().getHour(), 7);
             EXPECT_EQ(r.getRecordEndTime(), 0);
             EXPECT_EQ(r.getRecordEndTimeStruct().getHour(), 9);
         }},
    });

    // Twelve fields written and read back into a fresh record.
    RecordFileSearchParam p;
    // Every field gets a non-default value, so a field lost on the write or the read would change
    // the rewritten text.
    p.setDeviceId("d");
    p.setDeviceName("n");
    p.setCameraId(1);
    p.setCameraName("c");
    p.setDeviceIp("10.0.0.1");
    p.setRecordFileName("f.mp4");
    p.setStartTime(2);
    p.setEndTime(3);
    p.setRecordType(4);
    p.setAlarmId(5);
    p.setAlarmType(6);
    p.setImageFormatId(7);
    const std::string text = written(p);
    RecordFileSearchParam back;
    ASSERT_TRUE(readInto(text, back));
    // Comparing the rewritten text checks all twelve fields. The two getters then spot-check a
    // number and a string.
    EXPECT_EQ(written(back), text);
    EXPECT_EQ(back.getImageFormatId(), 7);
    EXPECT_EQ(back.getRecordFileName(), "f.mp4");
}

// Weekly schedules: ScheduleTime, ScheduleTimeParam, ScheduleWeek and
// ScheduleTimeSegment.

#include <gtest/gtest.h>

#include <memory>

#include "DomainContainer.h"
#include "DomainFactory.h"
#include "RecordTestSupport.h"
#include "ScheduleTime.h"
#include "ScheduleTimeParam.h"
#include "ScheduleTimeSegment.h"
#include "ScheduleWeek.h"

using namespace rt;

namespace {
// Builds a ScheduleTime from a week day and start and end values, with no range or order checks.
ScheduleTime segment(int day, int start, int end)
{
    ScheduleTime s;
    s.setWeekDay(day);
    s.setStartTime(start);
    s.setEndTime(end);
    return s;
}
} // namespace

TEST(Schedules, EdgeCases)
{
    // The default writes an empty ScheduleTimeList child. Values are not checked, so week day 9
    // and an end of 100 before a start of 500 are written as given.
    runWriteCases<ScheduleTimeParam>({
        {"default: one empty list child", [] { return ScheduleTimeParam(); },
         "<ScheduleTimeParam>\n\t<ScheduleTimeList />\n</ScheduleTimeParam>\n"},
        {"an end before its start is written as it is",
         [] {
             ScheduleTimeParam p;
             p.setScheduleTimeList({segment(9, 500, 100)});
             return p;
         },
         "<ScheduleTimeParam>\n\t<ScheduleTimeList>\n"
         "\t\t<ScheduleTime WeekDay=\"9\" StartTime=\"500\" EndTime=\"100\" />\n"
         "\t</ScheduleTimeList>\n</ScheduleTimeParam>\n"},
    });
    // ScheduleWeek writes its own WeekDay attribute, and each segment in its list also carries a
    // WeekDay.
    runWriteCases<ScheduleWeek>({
        {"week day first, then the segments in order",
         [] {
             ScheduleWeek w;
             w.setWeekDay(3);
             w.setScheduleTimeList({segment(3, 0, 3600), segment(3, 7200, 86399)});
             return w;
         },
         "<ScheduleWeek WeekDay=\"3\">\n"
         "\t<ScheduleTimeList>\n"
         "\t\t<ScheduleTime WeekDay=\"3\" StartTime=\"0\" EndTime=\"3600\" />\n"
         "\t\t<ScheduleTime WeekDay=\"3\" StartTime=\"7200\" EndTime=\"86399\" />\n"
         "\t</ScheduleTimeList>\n"
         "</ScheduleWeek>\n"},
    });
    // ScheduleTimeSegment uses BeginTime rather than StartTime and has no list child.
    runWriteCases<ScheduleTimeSegment>({
        {"begin and end", [] {
             ScheduleTimeSegment s;
             s.setBeginTime(10);
             s.setEndTime(20);
             return s;
         },
         "<ScheduleTimeSegment BeginTime=\"10\" EndTime=\"20\" />\n"},
    });

    // Two preloaded segments let the read cases show whether the schedule is replaced.
    const auto holdsTwo = [](ScheduleTimeParam& p) { p.setScheduleTimeList({segment(1, 1, 2), segment(2, 3, 4)}); };
    // A missing list child empties the schedule. Child tag names are not checked, so Seg and X
    // both become segments, and any attribute they lack reads as 0.
    runReadCases<ScheduleTimeParam>({
        {"no list child empties the schedule", holdsTwo, "<ScheduleTimeParam />", true,
         [](const ScheduleTimeParam& p) { EXPECT_TRUE(p.getScheduleTimeList().empty()); }},
        {"children of other tags are segments", holdsTwo,
         "<ScheduleTimeParam><ScheduleTimeList><Seg WeekDay=\"6\" StartTime=\"1\" EndTime=\"2\" />"
         "<X EndTime=\"9\" /></ScheduleTimeList></ScheduleTimeParam>",
         true,
         [](const ScheduleTimeParam& p) {
             ASSERT_EQ(p.getScheduleTimeList().size(), 2u);
             EXPECT_EQ(p.getScheduleTimeList()[0].getWeekDay(), 6);
             EXPECT_EQ(p.getScheduleTimeList()[0].getStartTime(), 1);
             EXPECT_EQ(p.getScheduleTimeList()[0].getEndTime(), 2);
             // X has no WeekDay, so its week day is 0 rather than anything carried over.
             EXPECT_EQ(p.getScheduleTimeList()[1].getWeekDay(), 0);
             EXPECT_EQ(p.getScheduleTimeList()[1].getEndTime(), 9);
         }},
    });
    // A missing WeekDay resets the preset 4 to 0 without failing the read, and the segment list is
    // still read.
    runReadCases<ScheduleWeek>({
        {"a missing week day reads 0, the list is read", [](ScheduleWeek& w) { w.setWeekDay(4); },
         "<ScheduleWeek><ScheduleTimeList><ScheduleTime WeekDay=\"1\" /></ScheduleTimeList></ScheduleWeek>", true,
         [](const ScheduleWeek& w) {
             EXPECT_EQ(w.getWeekDay(), 0);
             ASSERT_EQ(w.getScheduleTimeList().size(), 1u);
             EXPECT_EQ(w.getScheduleTimeList()[0].getWeekDay(), 1);
         }},
    });
    // A missing BeginTime resets the preset 5 to 0, while EndTime is read as 8.
    runReadCases<ScheduleTimeSegment>({
        {"only EndTime", [](ScheduleTimeSegment& s) { s.setBeginTime(5); },
         "<ScheduleTimeSegment EndTime=\"8\" />", true,
         [](const ScheduleTimeSegment& s) {
             EXPECT_EQ(s.getBeginTime(), 0);
             EXPECT_EQ(s.getEndTime(), 8);
         }},
    });
}

// "ScheduleTime" is also the element name of a protocol entity; by name it
// always makes the schedule segment.
TEST(Schedules, ScheduleTimeByNameIsTheSegment)
{
    // By name, the factory returns the schedule segment with type id 414.
    std::unique_ptr<BaseDomain> one(DomainFactory::createDomain("ScheduleTime"));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getDomainType(), 414);
    EXPECT_NE(dynamic_cast<ScheduleTime*>(one.get()), nullptr);
    // The object created by name reads through the ScheduleTime mapper like a directly built one.
    ASSERT_TRUE(virtualRead<ScheduleTime>("<ScheduleTime WeekDay=\"2\" StartTime=\"3\" EndTime=\"4\" />", *one));
    EXPECT_EQ(static_cast<ScheduleTime&>(*one).getEndTime(), 4);

    // The list name yields a container whose own type is the list id, and whose element type is
    // 414.
    std::unique_ptr<BaseDomain> list(DomainFactory::createDomain("ScheduleTimeList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
    EXPECT_EQ(static_cast<DomainContainer&>(*list).getElementDomainType(), 414);

    std::string name;
    // The reverse lookup from the object gives back the element name "ScheduleTime".
    ASSERT_TRUE(DomainFactory::getDomainObjectName(one.get(), name));
    EXPECT_EQ(name, "ScheduleTime");
}

// PTZ timers, keeper and north: PTZTimer, PTZTimerTimeSegment, PTZKeeper and
// PTZNorth.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PTZKeeper.h"
#include "PTZNorth.h"
#include "PTZTimer.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Checks how PTZ timers and their time segments are read from and written to XML text, along with
// the defaults, deep copies and domain type ids of PTZ timers, keepers and norths. Read cases
// pre-fill a record through a helper, read a short XML text into it and check which fields were
// kept, reset or replaced. dateOf builds a date whose time zone, -480, differs from the default 0,
// so a kept date can be told apart from a reset one.
TimeStruct dateOf(int year, int hour)
{
    TimeStruct t;
    t.setYear(static_cast<uint16_t>(year));
    t.setHour(static_cast<uint16_t>(hour));
    t.setTimeZone(-480);
    return t;
}

// Gives a timer a non-default date, two segments and a set flag, so each read case can show
// whether these survive a text that omits them.
void holdDateAndSegments(PTZTimer& t)
{
    t.setTimerDate(dateOf(2020, 5));
    t.setTimeSegmentList(std::vector<PTZTimerTimeSegment>(2));
    t.setEnableFlag(true);
}
} // namespace

TEST(PtzTimers, EdgeCases)
{
    // The three EnableFlag cases show that only the word true, in any letter case, sets the flag:
    // TRUE sets it, while fAlSe and 1 both clear it.
    runReadCases<PTZTimer>({
        {"no TimerDate keeps the date, no TimeSegmentList empties the segments", holdDateAndSegments,
         "<PTZTimer ChannelId=\"3\" TimerMode=\"1\" />", true,
         [](const PTZTimer& t) {
             // The date survives because the text has no TimerDate child, while the segment list
             // is emptied and the flag is reset, so a missing date child and a missing list are
             // handled differently.
             EXPECT_EQ(t.getTimerDate().getYear(), 2020);
             EXPECT_EQ(t.getTimerDate().getTimeZone(), -480);
             EXPECT_TRUE(t.getTimeSegmentList().empty());
             EXPECT_FALSE(t.getEnableFlag());
             EXPECT_EQ(t.getChannelId(), 3);
         }},
        {"a TimerDate without attributes sets every part to 0", holdDateAndSegments,
         "<PTZTimer><TimerDate /></PTZTimer>", true,
         [](const PTZTimer& t) {
             EXPECT_EQ(t.getTimerDate().getYear(), 0);
             EXPECT_EQ(t.getTimerDate().getHour(), 0);
             EXPECT_EQ(t.getTimerDate().getTimeZone(), 0);
         }},
        {"segments of any tag, in order", {},
         "<PTZTimer><TimeSegmentList><PTZTimerTimeSegment BeginTime=\"60\" EndTime=\"120\" PTZOperation=\"preset 1\" />"
         "<Segment BeginTime=\"200\" /></TimeSegmentList></PTZTimer>",
         true,
         [](const PTZTimer& t) {
             // The second item has the tag Segment yet still counts, so the list takes every child
             // whatever its tag; that item's missing PTZOperation reads as the empty text.
             ASSERT_EQ(t.getTimeSegmentList().size(), 2u);
             EXPECT_EQ(t.getTimeSegmentList()[0].getPTZOperation(), "preset 1");
             EXPECT_EQ(t.getTimeSegmentList()[1].getBeginTime(), 200);
             EXPECT_EQ(t.getTimeSegmentList()[1].getPTZOperation(), "");
         }},
        {"EnableFlag in capitals", {}, "<PTZTimer EnableFlag=\"TRUE\" />", true,
         [](const PTZTimer& t) { EXPECT_TRUE(t.getEnableFlag()); }},
        {"EnableFlag false in mixed case", holdDateAndSegments, "<PTZTimer EnableFlag=\"fAlSe\" />", true,
         [](const PTZTimer& t) { EXPECT_FALSE(t.getEnableFlag()); }},
        {"EnableFlag 1 is no flag", holdDateAndSegments, "<PTZTimer EnableFlag=\"1\" />", true,
         [](const PTZTimer& t) { EXPECT_FALSE(t.getEnableFlag()); }},
    });
    runReadCases<PTZTimerTimeSegment>({
        {"no PTZOperation empties it", [](PTZTimerTimeSegment& s) { s.setPTZOperation("scan"); },
         "<PTZTimerTimeSegment BeginTime=\"1\" />", true,
         [](const PTZTimerTimeSegment& s) {
             EXPECT_EQ(s.getPTZOperation(), "");
             EXPECT_EQ(s.getEndTime(), 0);
         }},
    });

    // A timer without segments: a date child and an empty segment list.
    const std::string text = written(PTZTimer());
    // A default timer still writes its date child, with TimeZone 0, and a self-closing
    // TimeSegmentList element instead of leaving them out.
    EXPECT_NE(text.find("\t<TimerDate TimeZone=\"0\""), std::string::npos) << text;
    EXPECT_NE(text.find("\t<TimeSegmentList />\n"), std::string::npos) << text;

    // Defaults, deep copies and type ids.
    const PTZKeeper keeper;
    EXPECT_EQ(keeper.getDomainType(), 239);
    // A bitwise OR of the four values is 0 only if each of them is 0, so one comparison checks all
    // four defaults.
    EXPECT_EQ(keeper.getStatusId() | keeper.getKeeperType() | keeper.getKeeperIdFromType() | keeper.getWaitTime(),
              0);
    EXPECT_EQ(PTZNorth().getNorthPos(), 0);
    EXPECT_EQ(PTZNorth().getDomainType(), 242);
    PTZTimer timer;
    holdDateAndSegments(timer);
    // Changing the copy's date and segments must leave the original's year 2020 and its two
    // segments untouched, which shows the copy does not share them.
    PTZTimer copy(timer);
    copy.setTimerDate(dateOf(1999, 1));
    copy.setTimeSegmentList({});
    EXPECT_EQ(timer.getTimerDate().getYear(), 2020);
    EXPECT_EQ(timer.getTimeSegmentList().size(), 2u);
    EXPECT_EQ(copy.getDomainType(), 256);
    EXPECT_EQ(PTZTimerTimeSegment().getDomainType(), 257);
}

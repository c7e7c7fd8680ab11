// Time zones: TimeZoneParam, TimeZoneType and the catalogue TimeZoneAbility.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "TimeZoneAbility.h"
#include "TimeZoneParam.h"
#include "TimeZoneType.h"

using namespace rt;

namespace {
// Builds a TimeZoneType with all four fields set, used to fill catalogues and to preset records
// before reads.
TimeZoneType zone(int id, const char* name, const char* std, const char* dst)
{
    TimeZoneType t;
    t.setTimeZoneID(id);
    t.setTimeZoneName(name);
    t.setSTDTimeZoneAbbreviation(std);
    t.setDSTTimeZoneAbbreviation(dst);
    return t;
}
} // namespace

TEST(TimeZones, EdgeCases)
{
    // DSTOpenFlag is written as the word "false", while BeginTime and EndTime are written as
    // numbers, unlike the text times of DeviceDateTime.
    runWriteCases<TimeZoneParam>({
        {"default: \"0\", \"false\", then nine zeros", [] { return TimeZoneParam(); },
         "<TimeZoneParam TimeZone=\"0\" DSTOpenFlag=\"false\" DSTOffset=\"0\" BeginMonth=\"0\" "
         "BeginWeekly=\"0\" BeginWeekDays=\"0\" BeginTime=\"0\" EndMonth=\"0\" EndWeekly=\"0\" "
         "EndWeekDays=\"0\" EndTime=\"0\" />\n"},
    });
    // Even with no entries an empty TimeZoneTypeList child is written; entries follow list order,
    // and an empty DST abbreviation still appears as an empty attribute.
    runWriteCases<TimeZoneAbility>({
        {"default: one empty list child", [] { return TimeZoneAbility(); },
         "<TimeZoneAbility>\n\t<TimeZoneTypeList />\n</TimeZoneAbility>\n"},
        {"two entries in list order",
         [] {
             TimeZoneAbility a;
             a.setTimeZoneTypeList({zone(8, "Beijing", "CST", ""), zone(-5, "New York", "EST", "EDT")});
             return a;
         },
         "<TimeZoneAbility>\n"
         "\t<TimeZoneTypeList>\n"
         "\t\t<TimeZoneType TimeZoneID=\"8\" TimeZoneName=\"Beijing\" STDTimeZoneAbbreviation=\"CST\" "
         "DSTTimeZoneAbbreviation=\"\" />\n"
         "\t\t<TimeZoneType TimeZoneID=\"-5\" TimeZoneName=\"New York\" STDTimeZoneAbbreviation=\"EST\" "
         "DSTTimeZoneAbbreviation=\"EDT\" />\n"
         "\t</TimeZoneTypeList>\n"
         "</TimeZoneAbility>\n"},
    });

    // Presets two entries so each read case can show whether the catalogue is replaced or kept.
    const auto holdsTwo = [](TimeZoneAbility& a) {
        a.setTimeZoneTypeList({zone(1, "a", "", ""), zone(2, "b", "", "")});
    };
    // A missing list child, including a lower-case timezonetypelist that fails the exact-tag
    // match, empties the two preset entries instead of keeping them.
    runReadCases<TimeZoneAbility>({
        {"no list child empties the catalogue", holdsTwo, "<TimeZoneAbility />", true,
         [](const TimeZoneAbility& a) { EXPECT_TRUE(a.getTimeZoneTypeList().empty()); }},
        {"children of any tag are entries", holdsTwo,
         "<TimeZoneAbility><TimeZoneTypeList><Zone TimeZoneID=\"3\" /><X TimeZoneName=\"n\" />"
         "<TimeZoneType /></TimeZoneTypeList></TimeZoneAbility>",
         true,
         [](const TimeZoneAbility& a) {
             // Children tagged Zone, X and TimeZoneType all become entries; the last has no
             // attributes and is a default TimeZoneType with domain type 355.
             ASSERT_EQ(a.getTimeZoneTypeList().size(), 3u);
             EXPECT_EQ(a.getTimeZoneTypeList()[0].getTimeZoneID(), 3);
             EXPECT_EQ(a.getTimeZoneTypeList()[1].getTimeZoneName(), "n");
             EXPECT_EQ(a.getTimeZoneTypeList()[2].getDomainType(), 355);
         }},
        {"only the exact tag is the list", holdsTwo,
         "<TimeZoneAbility><timezonetypelist><TimeZoneType /></timezonetypelist></TimeZoneAbility>", true,
         [](const TimeZoneAbility& a) { EXPECT_TRUE(a.getTimeZoneTypeList().empty()); }},
    });
    runReadCases<TimeZoneType>({
        {"missing name reads empty", [](TimeZoneType& t) { t = zone(1, "old", "S", "D"); },
         "<TimeZoneType TimeZoneID=\"4\" />", true,
         [](const TimeZoneType& t) {
             // The preset name and abbreviations are cleared because the element lacks them; only
             // TimeZoneID takes the new 4.
             EXPECT_EQ(t.getTimeZoneID(), 4);
             EXPECT_EQ(t.getTimeZoneName(), "");
             EXPECT_EQ(t.getSTDTimeZoneAbbreviation(), "");
         }},
    });
    // As with the other flags, "TRUE" reads true but "1" reads false; BeginTime 7200 and EndTime
    // -1 read as signed numbers.
    runReadCases<TimeZoneParam>({
        {"DSTOpenFlag in capitals", {}, "<TimeZoneParam DSTOpenFlag=\"TRUE\" DSTOffset=\"60\" />", true,
         [](const TimeZoneParam& p) {
             EXPECT_TRUE(p.getDSTOpenFlag());
             EXPECT_EQ(p.getDSTOffset(), 60);
         }},
        {"DSTOpenFlag 1 is false", [](TimeZoneParam& p) { p.setDSTOpenFlag(true); },
         "<TimeZoneParam DSTOpenFlag=\"1\" />", true,
         [](const TimeZoneParam& p) { EXPECT_FALSE(p.getDSTOpenFlag()); }},
        {"rule times are numbers", {}, "<TimeZoneParam BeginTime=\"7200\" EndTime=\"-1\" />", true,
         [](const TimeZoneParam& p) {
             EXPECT_EQ(p.getBeginTime(), 7200);
             EXPECT_EQ(p.getEndTime(), -1);
         }},
    });
}

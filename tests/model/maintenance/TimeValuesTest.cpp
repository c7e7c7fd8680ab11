// Time values: TimeStruct, DeviceTime, DeviceDateTime, TimeOut and
// DeviceTimeSyncParam.

#include <gtest/gtest.h>

#include "DeviceDateTime.h"
#include "DeviceTime.h"
#include "DeviceTimeSyncParam.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"
#include "TimeOut.h"
#include "TimeStruct.h"

using namespace rt;

// Each write case pairs a builder with the exact printed XML, so attribute order and number
// formatting are checked as well as values.
TEST(TimeValues, EdgeCases)
{
    runWriteCases<TimeStruct>({
        {"default time: ten zeros in field order", [] { return TimeStruct(); },
         "<TimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\" "
         "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"},
        {"16-bit fields as unsigned, 32-bit ones signed",
         [] {
             // These values lie outside calendar ranges on purpose: the expected output prints
             // Hour as 65535, while TimeZone and Milliseconds keep their minus signs.
             TimeStruct t;
             t.setTimeZone(-480);
             t.setHour(65535);
             t.setYear(2014);
             t.setMilliseconds(-7);
             return t;
         },
         "<TimeStruct TimeZone=\"-480\" DaylightSavingTime=\"0\" Year=\"2014\" Month=\"0\" Day=\"0\" "
         "DayOfWeek=\"0\" Hour=\"65535\" Minute=\"0\" Second=\"0\" Milliseconds=\"-7\" />\n"},
    });
    // DTSOpenFlag set to 1 prints as the number 1, not as a word; text fields left unset, such as
    // DeviceId and EndTime, print as empty attributes.
    runWriteCases<DeviceDateTime>({
        {"DTSOpenFlag travels as a number; DataFormat spelt so",
         [] {
             DeviceDateTime d;
             d.setDTSOpenFlag(1);
             d.setBeginTime("02:00:00");
             return d;
         },
         "<DeviceDateTime DeviceId=\"\" TimeZone=\"0\" DataFormat=\"0\" TimeFormat=\"0\" DTSOpenFlag=\"1\" "
         "BeginXun=\"0\" BeginMonth=\"0\" BeginWeekly=\"0\" BeginWeekDays=\"0\" BeginTime=\"02:00:00\" "
         "EndXun=\"0\" EndMonth=\"0\" EndWeekly=\"0\" EndWeekDays=\"0\" EndTime=\"\" />\n"},
    });
    // Only Year and Second are set; the other four fields print as 0, still in Year-to-Second
    // order.
    runWriteCases<DeviceTime>({
        {"six numbers in order",
         [] {
             DeviceTime d;
             d.setYear(2024);
             d.setSecond(59);
             return d;
         },
         "<DeviceTime Year=\"2024\" Month=\"0\" Day=\"0\" Hour=\"0\" Minute=\"0\" Second=\"59\" />\n"},
    });

    // Each read case gives a name, an optional setup run on the record before reading, the XML,
    // the expected return value and a check; Year 70000 keeps its low 16 bits: 70000 - 65536 =
    // 4464.
    runReadCases<TimeStruct>({
        {"year 70000 keeps its low 16 bits", {}, "<TimeStruct Year=\"70000\" />", true,
         [](const TimeStruct& t) { EXPECT_EQ(t.getYear(), 4464); }},
        {"hour -1 is 65535, negative zone and milliseconds stay", {},
         "<TimeStruct TimeZone=\"-480\" Hour=\"-1\" Milliseconds=\"-250\" />", true,
         [](const TimeStruct& t) {
             // "-1" lands in the 16-bit Hour as 65535, the 32-bit fields keep their signs, and
             // writing the record back shows the same three values.
             EXPECT_EQ(t.getHour(), 65535);
             EXPECT_EQ(t.getTimeZone(), -480);
             EXPECT_EQ(t.getMilliseconds(), -250);
             EXPECT_EQ(written(t),
                       "<TimeStruct TimeZone=\"-480\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" "
                       "Day=\"0\" DayOfWeek=\"0\" Hour=\"65535\" Minute=\"0\" Second=\"0\" "
                       "Milliseconds=\"-250\" />\n");
         }},
        {"a missing Second resets it", [](TimeStruct& t) { t.setSecond(30); },
         "<TimeStruct Year=\"2020\" />", true, [](const TimeStruct& t) { EXPECT_EQ(t.getSecond(), 0); }},
        {"text that is no number reads 0, leading digits count", {},
         "<TimeStruct Month=\"x7\" Day=\"12th\" />", true,
         [](const TimeStruct& t) {
             // "x7" has no leading digits and reads 0, while "12th" reads its leading 12; in the
             // case above, an absent Second overwrote the preset 30 with 0 instead of keeping it.
             EXPECT_EQ(t.getMonth(), 0);
             EXPECT_EQ(t.getDay(), 12);
         }},
    });
    // DTSOpenFlag holds 8 bits, so 257 - 256 = 1; the text "true" is not a number and reads 0,
    // replacing the preset 5.
    runReadCases<DeviceDateTime>({
        {"DTSOpenFlag 257 keeps its low 8 bits", {}, "<DeviceDateTime DTSOpenFlag=\"257\" />", true,
         [](const DeviceDateTime& d) { EXPECT_EQ(d.getDTSOpenFlag(), 1); }},
        {"DTSOpenFlag \"true\" is no number", [](DeviceDateTime& d) { d.setDTSOpenFlag(5); },
         "<DeviceDateTime DTSOpenFlag=\"true\" />", true,
         [](const DeviceDateTime& d) { EXPECT_EQ(d.getDTSOpenFlag(), 0); }},
        {"missing texts read empty",
         [](DeviceDateTime& d) {
             d.setDeviceId("dev");
             d.setBeginTime("01:00");
             d.setEndTime("02:00");
         },
         "<DeviceDateTime EndTime=\"03:00\" />", true,
         [](const DeviceDateTime& d) {
             // DeviceId and BeginTime were set before the read but are absent from the element, so
             // both become empty; only EndTime takes the new "03:00".
             EXPECT_EQ(d.getDeviceId(), "");
             EXPECT_EQ(d.getBeginTime(), "");
             EXPECT_EQ(d.getEndTime(), "03:00");
         }},
    });
    // EnableFlag matches "true" in any letter case, but "1" and a missing attribute both give
    // false, even after setup set it to true.
    runReadCases<DeviceTimeSyncParam>({
        {"\"TRUE\"", {}, "<DeviceTimeSyncParam EnableFlag=\"TRUE\" />", true,
         [](const DeviceTimeSyncParam& p) { EXPECT_TRUE(p.getEnableFlag()); }},
        {"\"tRuE\"", {}, "<DeviceTimeSyncParam EnableFlag=\"tRuE\" />", true,
         [](const DeviceTimeSyncParam& p) { EXPECT_TRUE(p.getEnableFlag()); }},
        {"\"1\"", [](DeviceTimeSyncParam& p) { p.setEnableFlag(true); },
         "<DeviceTimeSyncParam EnableFlag=\"1\" />", true,
         [](const DeviceTimeSyncParam& p) { EXPECT_FALSE(p.getEnableFlag()); }},
        {"missing", [](DeviceTimeSyncParam& p) { p.setEnableFlag(true); }, "<DeviceTimeSyncParam />", true,
         [](const DeviceTimeSyncParam& p) { EXPECT_FALSE(p.getEnableFlag()); }},
    });
    // Value keeps its sign, reading -3000 as given.
    runReadCases<TimeOut>({
        {"value", {}, "<TimeOut Value=\"-3000\" />", true,
         [](const TimeOut& t) { EXPECT_EQ(t.getValue(), -3000); }},
    });
}

TEST(TimeValues, ListsAndTypeTest)
{
    // The list starts with five default items; the read replaces them instead of appending,
    // leaving exactly the two children.
    DomainVectorContainer<TimeStruct> list;
    list.domainList().resize(5);
    // Any child tag is an item.
    ASSERT_TRUE(virtualRead<TimeStruct>(
        "<TimeStructList><TimeStruct Year=\"1\" /><Other Year=\"2\" /></TimeStructList>", list));
    ASSERT_EQ(list.domainList().size(), 2u);
    EXPECT_EQ(list.domainList()[0].getYear(), 1);
    // The second child is tagged Other, yet it is read as a TimeStruct like the first.
    EXPECT_EQ(list.domainList()[1].getYear(), 2);

    Node listNode = newNode("TimeStructList");
    // Each item is written as a TimeStruct child of the list node, tab-indented, in list order.
    ASSERT_TRUE(virtualWrite<TimeStruct>(list, listNode));
    EXPECT_EQ(print(listNode),
              "<TimeStructList>\n"
              "\t<TimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"1\" Month=\"0\" Day=\"0\" "
              "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "\t<TimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"2\" Month=\"0\" Day=\"0\" "
              "DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />\n"
              "</TimeStructList>\n");

    // A list element with no children empties the container.
    ASSERT_TRUE(virtualRead<TimeStruct>("<TimeStructList />", list));
    EXPECT_TRUE(list.domainList().empty());

    // Another record type is refused and nothing is written.
    DeviceTime clock;
    Node node = newNode("DeviceTime");
    // The TimeStruct mapping rejects a DeviceTime in both directions: the write returns false and
    // adds no attributes, and the read returns false with Year still 0 despite Year="5".
    EXPECT_FALSE(virtualWrite<TimeStruct>(clock, node));
    EXPECT_EQ(print(node), "<DeviceTime />\n");
    EXPECT_FALSE(virtualRead<TimeStruct>("<DeviceTime Year=\"5\" />", clock));
    EXPECT_EQ(clock.getYear(), 0);

    // An empty node handle is refused by every form.
    Node empty;
    TimeStruct t;
    std::vector<TimeStruct> v;
    // Both overloads, for one record and for a std::vector, are covered in each direction.
    EXPECT_FALSE(TimeStructXml().createDomainXmlNode(t, empty));
    EXPECT_FALSE(TimeStructXml().parseDomainXmlNode(empty, t));
    EXPECT_FALSE(TimeStructXml().createDomainXmlNode(v, empty));
    EXPECT_FALSE(TimeStructXml().parseDomainXmlNode(empty, v));
}

TEST(TimeValues, CopiesKeepTheirTypeId)
{
    TimeStruct a;
    a.setYear(2000);
    TimeStruct b(a);
    // The copy carries the domain type id 352 along with its fields; the lines after it pin the id
    // of each other record type.
    EXPECT_EQ(b.getDomainType(), 352);
    EXPECT_EQ(b.getYear(), 2000);
    DeviceTimeSyncParam s;
    EXPECT_EQ(s.getDomainType(), 5051);
    EXPECT_EQ(DeviceDateTime().getDomainType(), 102);
    EXPECT_EQ(TimeOut().getDomainType(), 1131);
    EXPECT_EQ(DeviceTime().getDomainType(), 818);
}

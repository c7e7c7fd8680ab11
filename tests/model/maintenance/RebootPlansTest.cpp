// Reboot plans: TimeRebootParam, RebootTime, NVRTimeRebootParam,
// RebootWeekTime and the strict SystemRebootType.

#include <gtest/gtest.h>

#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "DomainXmlFactory.h"
#include "NVRTimeRebootParam.h"
#include "RebootTime.h"
#include "RebootWeekTime.h"
#include "RecordTestSupport.h"
#include "SystemRebootType.h"
#include "TimeRebootParam.h"

using namespace rt;

namespace {
// Builds a RebootWeekTime from a week number and its seconds list; the write cases use it, and the
// read cases use it to preload a plan so a read can be seen to keep or replace it.
RebootWeekTime week(int number, std::vector<int32_t> times)
{
    RebootWeekTime w;
    w.setWeek(number);
    w.setTimeList(times);
    return w;
}
} // namespace

TEST(RebootPlans, EdgeCases)
{
    // A default NVRTimeRebootParam still writes its WeekList child as an empty element, and
    // EnableTimeReboot comes out as the text "false", not 0.
    runWriteCases<NVRTimeRebootParam>({
        {"default: the switch and an empty WeekList", [] { return NVRTimeRebootParam(); },
         "<NVRTimeRebootParam EnableTimeReboot=\"false\">\n\t<WeekList />\n</NVRTimeRebootParam>\n"},
        {"a default weekly entry has an empty TimeList",
         [] {
             NVRTimeRebootParam p;
             // A default entry writes Week 0 and an empty TimeList child, so every list level
             // appears even when it holds nothing.
             p.setWeekList({RebootWeekTime()});
             return p;
         },
         "<NVRTimeRebootParam EnableTimeReboot=\"false\">\n"
         "\t<WeekList>\n"
         "\t\t<RebootWeekTime Week=\"0\">\n"
         "\t\t\t<TimeList />\n"
         "\t\t</RebootWeekTime>\n"
         "\t</WeekList>\n"
         "</NVRTimeRebootParam>\n"},
    });
    // Each int32 in the time list becomes its own Time element, with the value in an attribute
    // also named Time. For example, {3600, 7200} writes two elements in that same order.
    runWriteCases<RebootWeekTime>({
        {"one Time element per value, in order", [] { return week(2, {3600, 7200}); },
         "<RebootWeekTime Week=\"2\">\n"
         "\t<TimeList>\n"
         "\t\t<Time Time=\"3600\" />\n"
         "\t\t<Time Time=\"7200\" />\n"
         "\t</TimeList>\n"
         "</RebootWeekTime>\n"},
    });
    // A RebootTime writes Month, Day, Weekday and Second in that order, and unset Month and Day
    // come out as 0.
    runWriteCases<TimeRebootParam>({
        {"switch, then the reboot times",
         [] {
             TimeRebootParam p;
             p.setTimeRebootEnableFlag(true);
             RebootTime t;
             t.setWeekday(6);
             t.setSecond(3600);
             p.setRebootTimeList({t});
             return p;
         },
         "<TimeRebootParam TimeRebootEnableFlag=\"true\">\n"
         "\t<RebootTimeList>\n"
         "\t\t<RebootTime Month=\"0\" Day=\"0\" Weekday=\"6\" Second=\"3600\" />\n"
         "\t</RebootTimeList>\n"
         "</TimeRebootParam>\n"},
    });

    // Preloading {1, 2, 3} shows, for each read case, whether the stored list was replaced or left
    // as it was.
    const auto holdsValues = [](RebootWeekTime& w) { w.setTimeList({1, 2, 3}); };
    // A Time element without its attribute is dropped rather than read as 0, so 10, nothing, 30
    // yields {10, 30}.
    runReadCases<RebootWeekTime>({
        {"items without the attribute are skipped", holdsValues,
         "<RebootWeekTime Week=\"1\"><TimeList><Time Time=\"10\" /><Time /><Time Time=\"30\" /></TimeList>"
         "</RebootWeekTime>",
         true,
         [](const RebootWeekTime& w) {
             EXPECT_EQ(w.getWeek(), 1);
             EXPECT_EQ(w.getTimeList(), (std::vector<int32_t>{10, 30}));
         }},
        {"no TimeList keeps the values", holdsValues, "<RebootWeekTime Week=\"4\" />", true,
         [](const RebootWeekTime& w) {
             // With no TimeList child the stored times survive, while the Week attribute is still
             // read.
             EXPECT_EQ(w.getWeek(), 4);
             EXPECT_EQ(w.getTimeList(), (std::vector<int32_t>{1, 2, 3}));
         }},
        {"a TimeList without Time elements keeps the values", holdsValues,
         "<RebootWeekTime><TimeList><Other Time=\"5\" /></TimeList></RebootWeekTime>", true,
         [](const RebootWeekTime& w) { EXPECT_EQ(w.getTimeList(), (std::vector<int32_t>{1, 2, 3})); }},
        {"Time elements that all lack the attribute empty the list", holdsValues,
         "<RebootWeekTime><TimeList><Time /><Time /></TimeList></RebootWeekTime>", true,
         [](const RebootWeekTime& w) { EXPECT_TRUE(w.getTimeList().empty()); }},
    });
    // Here, unlike the TimeList of RebootWeekTime, a missing RebootTimeList child empties the two
    // preloaded entries instead of keeping them.
    runReadCases<TimeRebootParam>({
        {"no RebootTimeList empties the plan",
         [](TimeRebootParam& p) { p.setRebootTimeList({RebootTime(), RebootTime()}); },
         "<TimeRebootParam TimeRebootEnableFlag=\"true\" />", true,
         [](const TimeRebootParam& p) {
             EXPECT_TRUE(p.getTimeRebootEnableFlag());
             EXPECT_TRUE(p.getRebootTimeList().empty());
         }},
    });
    // A missing WeekList child likewise empties the stored plan.
    runReadCases<NVRTimeRebootParam>({
        {"no WeekList empties the plan", [](NVRTimeRebootParam& p) { p.setWeekList({week(1, {1})}); },
         "<NVRTimeRebootParam />", true,
         [](const NVRTimeRebootParam& p) { EXPECT_TRUE(p.getWeekList().empty()); }},
    });
    // Attribute names match only with the same case, so WeekDay is not read as Weekday.
    runReadCases<RebootTime>({
        {"\"WeekDay\" is not \"Weekday\"", [](RebootTime& t) { t.setWeekday(3); },
         "<RebootTime Month=\"2\" WeekDay=\"5\" />", true,
         [](const RebootTime& t) {
             EXPECT_EQ(t.getMonth(), 2);
             // Weekday is reset to 0 rather than kept at the preset 3, so an absent optional
             // attribute clears its field.
             EXPECT_EQ(t.getWeekday(), 0);
         }},
    });

    // The presets 7 and 8 show which fields a failed read had already written.
    const auto holds = [](SystemRebootType& r) {
        r.setMessageType(7);
        r.setRebootType(8);
    };
    // SystemRebootType requires both attributes. MessageType is read first, so when it is absent
    // nothing is stored. When only RebootType is absent, MessageType 1 is already stored before
    // false is returned. When both are absent, only the first failure is printed.
    runReadCases<SystemRebootType>({
        {"both present", holds, "<SystemRebootType MessageType=\"1\" RebootType=\"2\" />", true,
         [](const SystemRebootType& r) {
             EXPECT_EQ(r.getMessageType(), 1);
             EXPECT_EQ(r.getRebootType(), 2);
         }},
        {"no MessageType: message, false, unchanged", holds, "<SystemRebootType RebootType=\"2\" />", false,
         [](const SystemRebootType& r) {
             EXPECT_EQ(r.getMessageType(), 7);
             EXPECT_EQ(r.getRebootType(), 8);
         },
         "SystemRebootTypeXml::parseDomainXmlNode get MessageType failed \n"},
        {"no RebootType: message, false, MessageType stored", holds, "<SystemRebootType MessageType=\"1\" />",
         false,
         [](const SystemRebootType& r) {
             EXPECT_EQ(r.getMessageType(), 1);
             EXPECT_EQ(r.getRebootType(), 8);
         },
         "SystemRebootTypeXml::parseDomainXmlNode get RebootType failed \n"},
        {"neither: only the first is reported", holds, "<SystemRebootType />", false,
         [](const SystemRebootType& r) { EXPECT_EQ(r.getMessageType(), 7); },
         "SystemRebootTypeXml::parseDomainXmlNode get MessageType failed \n"},
    });
}

TEST(RebootPlans, StrictListAndNestedOnlyEntry)
{
    // A list of SystemRebootType fails at its first bad element and leaves
    // the container as it was.
    DomainVectorContainer<SystemRebootType> list;
    // The preset element with MessageType 9 lets the check show that a failed list read leaves the
    // container untouched.
    list.domainList().resize(1);
    list.domainList()[0].setMessageType(9);
    std::string printed;
    // The second element lacks RebootType, so the read stops there: one message is printed, the
    // third element is never reached, and the parsed first element is not kept.
    bool ok = virtualReadPrinted<SystemRebootType>(
        "<SystemRebootTypeList><SystemRebootType MessageType=\"1\" RebootType=\"1\" />"
        "<SystemRebootType MessageType=\"2\" /><SystemRebootType /></SystemRebootTypeList>",
        list, printed);
    EXPECT_FALSE(ok);
    EXPECT_EQ(printed, "SystemRebootTypeXml::parseDomainXmlNode get RebootType failed \n");
    ASSERT_EQ(list.domainList().size(), 1u);
    EXPECT_EQ(list.domainList()[0].getMessageType(), 9);

    // RebootWeekTime travels only inside NVRTimeRebootParam: the top-level
    // encoder knows neither its name nor its mapper.
    RebootWeekTime entry = week(1, {60});
    // The name is preset so the check can show that a failed lookup never writes to its output
    // parameter.
    std::string name = "unchanged";
    EXPECT_FALSE(DomainFactory::getDomainObjectName(&entry, name));
    EXPECT_EQ(name, "unchanged");
    Node node;
    EXPECT_FALSE(DomainXmlFactory::createDomainXmlNode("RebootWeekTime", &entry, node));
    // Lookups by element name, by list name and by numeric id all return null for this entry type.
    EXPECT_EQ(DomainFactory::createDomain("RebootWeekTime"), nullptr);
    EXPECT_EQ(DomainFactory::createDomain("RebootWeekTimeList"), nullptr);
    EXPECT_EQ(DomainXmlFactory::createDomainXml(5015), nullptr);
}

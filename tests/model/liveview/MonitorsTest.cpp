// Monitors: abilities with their resolutions, types, settings, and the monitor
// type ability read strictly inside the recorder's device ability.

#include <gtest/gtest.h>

#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "MonitorAbility.h"
#include "MonitorParam.h"
#include "MonitorResolution.h"
#include "MonitorType.h"
#include "MonitorTypeAbility.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a resolution with the given id and name and a fixed 1280x720 size. Because every field is
// set, a read case can tell whether parsing overwrote all of them or left some behind.
MonitorResolution resolution(int32_t id, const char* name)
{
    MonitorResolution r;
    r.setResolutionId(id);
    r.setResolutionName(name);
    r.setWidth(1280);
    r.setHeight(720);
    return r;
}

// The exact console text printed when MonitorID is absent. The space before the newline is part of
// the message, and the comparison is exact.
const char* const kIdMissing = "MonitorTypeAbilityXml::parseDomainXmlNode get MonitorID failed \n";
const char* const kNameMissing = "MonitorTypeAbilityXml::parseDomainXmlNode get MonitorName failed \n";
} // namespace

// Each read case fills the record with its setup first, then parses the XML and checks the
// returned flag, the fields and, when a text is given, exactly what was printed. So every
// expectation shows whether the read overwrote a field or left it alone.
TEST(Monitors, EdgeCases)
{
    // A default ability writes MonitorId 0. It still emits the resolution list element,
    // self-closing, rather than leaving it out.
    runWriteCases<MonitorAbility>({
        {"no resolutions: an empty MonitorResolutionList", [] { return MonitorAbility(); },
         "<MonitorAbility MonitorId=\"0\">\n\t<MonitorResolutionList />\n</MonitorAbility>\n"},
    });

    // The record starts as id 3, "720P", 1280x720. A bare element resets all five fields, so an
    // absent attribute is read as 0 or empty, not passed over.
    runReadCases<MonitorResolution>({
        {"no attributes: all 0 or empty", [](MonitorResolution& r) { r = resolution(3, "720P"); },
         "<MonitorResolution />", true,
         [](const MonitorResolution& r) {
             EXPECT_EQ(r.getResolutionId(), 0);
             EXPECT_EQ(r.getResolutionName(), "");
             EXPECT_EQ(r.getInputType(), 0);
             EXPECT_EQ(r.getWidth(), 0);
             EXPECT_EQ(r.getHeight(), 0);
         }},
    });
    // Both list cases start with two resolutions. A result of size 0 or 1 therefore proves the old
    // entries were dropped rather than appended to.
    const auto holds = [](MonitorAbility& a) { a.setMonitorResolutionList({resolution(1, "a"), resolution(2, "b")}); };
    runReadCases<MonitorAbility>({
        {"no MonitorResolutionList: no resolutions", holds, "<MonitorAbility MonitorId=\"2\" />", true,
         [](const MonitorAbility& a) {
             // An absent MonitorResolutionList element is not an error. The read succeeds, takes
             // MonitorId 2 and leaves the list empty.
             EXPECT_EQ(a.getMonitorId(), 2);
             EXPECT_TRUE(a.getMonitorResolutionList().empty());
         }},
        {"resolutions of any tag replace the old ones", holds,
         "<MonitorAbility><MonitorResolutionList><R ResolutionId=\"9\" ResolutionName=\"4K\" InputType=\"1\" "
         "Width=\"3840\" Height=\"2160\" /></MonitorResolutionList></MonitorAbility>",
         true,
         [](const MonitorAbility& a) {
             // The item tag here is "R", so the list reader does not check the item tag name. The
             // single parsed item replaces both held resolutions.
             ASSERT_EQ(a.getMonitorResolutionList().size(), 1u);
             EXPECT_EQ(a.getMonitorResolutionList()[0].getResolutionName(), "4K");
             EXPECT_EQ(a.getMonitorResolutionList()[0].getHeight(), 2160);
         }},
    });
    // Absent MonitorId and MonitorType overwrite the preset 5 and 6 with 0. In the second case,
    // MonitorResolutionId differs only in letter case, is not recognised, and leaves 0 rather than
    // the preset 4.
    runReadCases<MonitorParam>({
        {"only MonitorResolutionID",
         [](MonitorParam& p) {
             p.setMonitorId(5);
             p.setMonitorType(6);
         },
         "<MonitorParam MonitorResolutionID=\"2\" />", true,
         [](const MonitorParam& p) {
             EXPECT_EQ(p.getMonitorId(), 0);
             EXPECT_EQ(p.getMonitorType(), 0);
             EXPECT_EQ(p.getMonitorResolutionID(), 2);
         }},
        {"MonitorResolutionId is not MonitorResolutionID", [](MonitorParam& p) { p.setMonitorResolutionID(4); },
         "<MonitorParam MonitorId=\"1\" MonitorResolutionId=\"2\" />", true,
         [](const MonitorParam& p) { EXPECT_EQ(p.getMonitorResolutionID(), 0); }},
    });
    // An empty setup reads into a default record, so only the two parsed attributes are under
    // test.
    runReadCases<MonitorType>({
        {"type id and name", {}, "<MonitorType TypeId=\"2\" TypeName=\"VGA\" />", true,
         [](const MonitorType& t) {
             EXPECT_EQ(t.getTypeId(), 2);
             EXPECT_EQ(t.getTypeName(), "VGA");
         }},
    });

    // Presets id 1 and name "old", so each failing case shows which field was already written
    // before the failure.
    const auto holdsType = [](MonitorTypeAbility& m) {
        m.setMonitorID(1);
        m.setMonitorName("old");
    };
    // The id is read before the name. A missing MonitorID fails before anything changes, while a
    // missing MonitorName fails after the id is stored. A non-numeric id, an empty name and a
    // negative id all count as present and succeed.
    runReadCases<MonitorTypeAbility>({
        {"no MonitorID: fails, both fields kept", holdsType, "<MonitorTypeAbility MonitorName=\"HDMI\" />", false,
         [](const MonitorTypeAbility& m) {
             EXPECT_EQ(m.getMonitorID(), 1);
             EXPECT_EQ(m.getMonitorName(), "old");
         },
         kIdMissing},
        {"no MonitorName: fails, the id already taken", holdsType, "<MonitorTypeAbility MonitorID=\"4\" />", false,
         [](const MonitorTypeAbility& m) {
             // The id 4 is already stored even though the read returns false, because the name
             // check comes after it.
             EXPECT_EQ(m.getMonitorID(), 4);
             EXPECT_EQ(m.getMonitorName(), "old");
         },
         kNameMissing},
        {"an id that is no number reads as 0", holdsType,
         "<MonitorTypeAbility MonitorID=\"abc\" MonitorName=\"VGA\" />", true,
         [](const MonitorTypeAbility& m) {
             // The text "abc" yields 0 without any failure or message; only a missing attribute is
             // treated as an error.
             EXPECT_EQ(m.getMonitorID(), 0);
             EXPECT_EQ(m.getMonitorName(), "VGA");
         }},
        {"MonitorId is not MonitorID", holdsType, "<MonitorTypeAbility MonitorId=\"2\" MonitorName=\"x\" />", false,
         [](const MonitorTypeAbility& m) { EXPECT_EQ(m.getMonitorID(), 1); }, kIdMissing},
        {"an empty name is there", holdsType, "<MonitorTypeAbility MonitorID=\"-1\" MonitorName=\"\" />", true,
         [](const MonitorTypeAbility& m) {
             // An empty MonitorName counts as present, and -1 shows that the id is read as a
             // signed number.
             EXPECT_EQ(m.getMonitorID(), -1);
             EXPECT_EQ(m.getMonitorName(), "");
         }},
    });
}

TEST(Monitors, TypeAbilityTravelsOnlyInsideItsHolder)
{
    // Neither the name nor the numeric type 5251 produces an object from the factories, and no
    // name resolves for 5251. The type can only be handled through the list parser used below.
    EXPECT_EQ(DomainFactory::createDomain("MonitorTypeAbility"), nullptr);
    EXPECT_EQ(DomainFactory::createDomain("MonitorTypeAbilityList"), nullptr);
    EXPECT_EQ(DomainXmlFactory::createDomainXml(5251), nullptr);
    std::string name;
    EXPECT_FALSE(getDomainName(5251, name));

    MonitorTypeAbility one;
    one.setMonitorID(2);
    one.setMonitorName("HDMI");
    // A single record is written as one self-closing element, with MonitorID before MonitorName.
    EXPECT_EQ(written(one), "<MonitorTypeAbility MonitorID=\"2\" MonitorName=\"HDMI\" />\n");

    // The list form, under the holder's element: any tag; the first item
    // without an attribute fails the list after its message.
    std::vector<MonitorTypeAbility> list;
    // The outer tag and the item tags are free: items tagged both "MonitorTypeAbility" and "M" are
    // parsed in document order.
    Node good = element("<MonitorTypeAbility><MonitorTypeAbility MonitorID=\"1\" MonitorName=\"VGA\" />"
                        "<M MonitorID=\"2\" MonitorName=\"HDMI\" /></MonitorTypeAbility>");
    ASSERT_TRUE(MonitorTypeAbilityXml().parseList(good, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].getMonitorName(), "HDMI");
    // writtenList uses the given tag for both the outer and the item elements, so the item read as
    // "M" is written back under the full tag.
    EXPECT_EQ(writtenList(list, "MonitorTypeAbility"),
              "<MonitorTypeAbility>\n"
              "\t<MonitorTypeAbility MonitorID=\"1\" MonitorName=\"VGA\" />\n"
              "\t<MonitorTypeAbility MonitorID=\"2\" MonitorName=\"HDMI\" />\n"
              "</MonitorTypeAbility>\n");

    std::vector<MonitorTypeAbility> partial;
    // The second item lacks MonitorID and the third item is valid, so this checks where parsing
    // stops.
    Node bad = element("<L><M MonitorID=\"1\" MonitorName=\"a\" /><M MonitorName=\"b\" />"
                       "<M MonitorID=\"3\" MonitorName=\"c\" /></L>");
    // out.take() returns the text printed since out was created, which confines the captured
    // message to this read.
    Output out;
    // parseList stops at the first failing item. It prints that item's message once, returns false
    // and keeps only the items parsed before it; the third item is never read.
    EXPECT_FALSE(MonitorTypeAbilityXml().parseList(bad, partial));
    EXPECT_EQ(out.take(), kIdMissing);
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0].getMonitorName(), "a");
}

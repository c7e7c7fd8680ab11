// The analytics abilities: own attributes, capability children in each
// mapper's order, units.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AbnormalSpeedAbility.h"
#include "AnalyticsTestSupport.h"
#include "CameraTamperAbility.h"
#include "ConverseAbility.h"
#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "LoiterAbility.h"
#include "MultiLoiterAbility.h"
#include "MultiTripWireAbility.h"
#include "NoParkingAbility.h"
#include "ObjLeftAbility.h"
#include "ObjMovedAbility.h"
#include "PerimeterAbility.h"
#include "RecordTestSupport.h"
#include "SignalBadAbility.h"
#include "TripWireAbility.h"

using namespace rt;
using analyticstest::childTags;
using analyticstest::missingCapabilityLine;
using Tags = std::vector<std::string>;

namespace
{
// Builds the line a range child of a default ability is written as: one tab deep, disabled, min
// and max 0, and no unit attribute because the unit is empty. For example,
// abilityRange("Sensitivity") gives a tab, <Sensitivity enable="false" min="0" max="0" />, then a
// newline.
std::string abilityRange(const char* tag)
{
    return std::string("\t<") + tag + " enable=\"false\" min=\"0\" max=\"0\" />\n";
}

// One row of the shape table below: a name for the failure trace, a writer of the default record,
// the prefix the written text must start with, and the expected direct child tags.
struct AbilityShape
{
    // Passed to SCOPED_TRACE so that a failing row names the ability it checked.
    const char* name;
    std::function<std::string()> write;  // a default record's element
    const char* ownAttributes;           // the start of the element
    // Compared as a whole vector, so a missing, extra or reordered child fails the row.
    Tags children;
};

// Wraps the writing of a freshly default-constructed T in a std::function, so abilities of
// different types fit one table column. Each call builds and writes a new record.
template <class T>
std::function<std::string()> abilityWriter()
{
    return [] { return written(T()); };
}
} // namespace

TEST(AnalyticsAbilities, EdgeCases)
{
    // A default perimeter ability writes Region and DetailGet in their own forms, then six
    // disabled ranges. None has a unit attribute, because every unit is empty.
    runWriteCases<PerimeterAbility>({
        {"defaults: eight children, no units", [] { return PerimeterAbility(); },
         "<PerimeterAbility LibId=\"0\" enable=\"false\">\n"
         "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
         "\t<DetailGet enable=\"false\" />\n" +
             abilityRange("TargetTypeConstrain") + abilityRange("TargetType") + abilityRange("TargetSizeConstrain") +
             abilityRange("MinTargetSize") + abilityRange("MaxTargetSize") + abilityRange("Sensitivity") +
             "</PerimeterAbility>\n"},
    });
    // Only the fields set here change. The angle keeps its default min of 0, printed as 0.000000
    // like every float. MinTargetSize shows min 4 and its unit while its enable stays false.
    // DetailGet is written enabled but without a unit attribute.
    runWriteCases<ConverseAbility>({
        {"the angle's range with six decimals, its unit; switches without unit", [] {
             ConverseAbility r;
             r.setConverseAngleEnable(true);
             r.setConverseAngleMax(90);
             r.setConverseAngleUnit("deg");
             r.setDetailGetEnable(true);
             // Only min and unit are set, so the written element still shows enable false and max
             // 0 beside them.
             r.setMinTargetSizeMin(4);
             r.setMinTargetSizeUnit("px");
             return r;
         },
         "<ConverseAbility LibId=\"0\" enable=\"false\">\n"
         "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
         "\t<DetailGet enable=\"true\" />\n" +
             abilityRange("TargetTypeConstrain") + abilityRange("TargetType") + abilityRange("TargetSizeConstrain") +
             "\t<MinTargetSize enable=\"false\" min=\"4\" max=\"0\" unit=\"px\" />\n" + abilityRange("MaxTargetSize") +
             "\t<ConverseAngle enable=\"true\" min=\"0.000000\" max=\"90.000000\" unit=\"deg\" />\n"
             "</ConverseAbility>\n"},
    });

    // Each read case gives a name, an optional setup run on the record before the read, the input
    // element, whether the read must succeed, checks on the record, and the lines it must print.
    // In the second case enable stays true from the setup although the element says false, so a
    // missing LibId ends the read before enable is stored.
    runReadCases<ObjLeftAbility>({
        {"own attributes only: every capability false, 0, empty; one line per child",
         [](ObjLeftAbility& r) {
             // Set before the read so the checks can show that a missing child resets its values
             // to false, 0 and an empty unit instead of leaving them.
             r.setRegionEnable(true);
             r.setMinTimeMax(5);
             r.setMinTimeUnit("s");
         },
         "<ObjLeftAbility LibId=\"2\" enable=\"true\" />", true,
         [](const ObjLeftAbility& r) {
             EXPECT_EQ(r.getLibId(), 2);
             EXPECT_TRUE(r.getenable());
             EXPECT_FALSE(r.getRegionEnable());
             EXPECT_EQ(r.getMinTimeMax(), 0);
             EXPECT_STREQ(r.getMinTimeUnit(), "");
         },
         "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In ObjLeftAbility Node Failed! \n" +
             missingCapabilityLine("DetailGet", "ObjLeftAbility") + missingCapabilityLine("MinTargetSize", "ObjLeftAbility") +
             missingCapabilityLine("MaxTargetSize", "ObjLeftAbility") + missingCapabilityLine("MinTime", "ObjLeftAbility")},
        {"no LibId: its line, nothing stored", [](ObjLeftAbility& r) { r.setenable(true); },
         "<ObjLeftAbility enable=\"false\" />", false, [](const ObjLeftAbility& r) { EXPECT_TRUE(r.getenable()); },
         "ObjLeftAbilityXml::parseDomainXmlNode get LibId failed \n"},
        {"enable yes reads false; LibId junk reads 0", nullptr,
         "<A LibId=\"x\" enable=\"yes\"><Region enable=\"true\" edgeNum=\"4\" maxRegionNum=\"1\" />"
         "<DetailGet enable=\"true\" unit=\"u\" /><MinTargetSize enable=\"true\" min=\"1\" max=\"2\" unit=\"px\" />"
         "<MaxTargetSize /><MinTime enable=\"false\" min=\"3\" max=\"4\" /></A>",
         true,
         [](const ObjLeftAbility& r) {
             // "x" does not scan as a number, so LibId reads 0 with no line and the read still
             // succeeds. The element's name is not checked, and the printed lines call it A.
             EXPECT_EQ(r.getLibId(), 0);
             // "yes" is not taken as true, so enable reads false and prints no line.
             EXPECT_FALSE(r.getenable());
             EXPECT_TRUE(r.getRegionEnable());
             EXPECT_EQ(r.getRegionEdgeNum(), 4);
             EXPECT_EQ(r.getRegionMaxRegionNum(), 1);
             // DetailGet's unit attribute is ignored and prints nothing.
             EXPECT_TRUE(r.getDetailGetEnable());
             EXPECT_EQ(r.getMinTargetSizeMax(), 2);
             EXPECT_STREQ(r.getMinTargetSizeUnit(), "px");
             // A disabled range still stores its min and max. The empty MaxTargetSize element
             // prints three lines, one each for Enable, Min and Max, each naming its default.
             EXPECT_EQ(r.getMinTimeMin(), 3);
         },
         "IntelligenceAnalyseAbilityXml Failed! get Enable of MaxTargetSize Node In A Node failed! Default false! \n"
         "IntelligenceAnalyseAbilityXml Failed! get Min of MaxTargetSize Node In A Node failed! Default 0! \n"
         "IntelligenceAnalyseAbilityXml Failed! get Max of MaxTargetSize Node In A Node failed! Default 0! \n"},
    });
    // Here enable is read before LibId, the reverse of ObjLeftAbility, so the first case stores
    // true and then fails on the missing LibId. In the second case the missing enable stops the
    // read before LibId, so LibId stays 0 although the element has 1.
    runReadCases<CameraTamperAbility>({
        {"enable comes first: stored before the missing LibId fails", nullptr,
         "<CameraTamperAbility enable=\"true\" />", false,
         [](const CameraTamperAbility& r) { EXPECT_TRUE(r.getenable()); },
         "CameraTamperAbilityXml::parseDomainXmlNode get LibId failed \n"},
        {"no enable: its line", nullptr, "<CameraTamperAbility LibId=\"1\" />", false,
         [](const CameraTamperAbility& r) { EXPECT_EQ(r.getLibId(), 0); },
         "CameraTamperAbilityXml::parseDomainXmlNode get Enable failed \n"},
    });
    // A unit of 11 characters is not taken, so the "sec" set beforehand stays. Every other value
    // of the element is stored and the read still succeeds.
    runReadCases<NoParkingAbility>({
        {"a unit of 11 characters leaves the unit; the rest is stored",
         [](NoParkingAbility& r) { r.setMinTimeUnit("sec"); },
         "<A LibId=\"1\" enable=\"true\"><Region enable=\"true\" edgeNum=\"1\" maxRegionNum=\"1\" />"
         "<DetailGet enable=\"true\" /><MinTargetSize enable=\"true\" min=\"0\" max=\"0\" />"
         "<MaxTargetSize enable=\"true\" min=\"0\" max=\"0\" />"
         "<MinTime enable=\"true\" min=\"2\" max=\"60\" unit=\"12345678901\" /></A>",
         true,
         [](const NoParkingAbility& r) {
             EXPECT_TRUE(r.getMinTimeEnable());
             EXPECT_EQ(r.getMinTimeMin(), 2);
             EXPECT_EQ(r.getMinTimeMax(), 60);
             // "sec" comes from the setup; 11 characters are one too many for the unit to be
             // replaced.
             EXPECT_STREQ(r.getMinTimeUnit(), "sec");
         }},
    });

    // A unit on a switch or on "Sensitivity" is not read, and never written.
    PerimeterAbility perimeter;
    {
        // Lines printed while out is in scope are captured. The check below shows that a unit on
        // the DetailGet switch raises no line.
        Output out;
        ASSERT_TRUE(readInto("<A LibId=\"1\" enable=\"true\"><DetailGet enable=\"true\" unit=\"u\" />"
                             "<Sensitivity enable=\"true\" min=\"1\" max=\"5\" unit=\"level\" /></A>",
                             perimeter));
        EXPECT_EQ(out.take().find("DetailGet"), std::string::npos);
    }
    // Sensitivity's enable and range are read even though its unit attribute is dropped.
    EXPECT_TRUE(perimeter.getSensitivityEnable());
    EXPECT_EQ(perimeter.getSensitivityMax(), 5);
    // The whole written text is searched, so a unit kept from either child would show up here.
    EXPECT_EQ(written(perimeter).find("unit"), std::string::npos);

    // Every ability: own attributes and children in the order of its mapper.
    const AbilityShape shapes[] = {
        {"PerimeterAbility", abilityWriter<PerimeterAbility>(), "<PerimeterAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "TargetTypeConstrain", "TargetType", "TargetSizeConstrain", "MinTargetSize",
          "MaxTargetSize", "Sensitivity"}},
        {"TripWireAbility", abilityWriter<TripWireAbility>(), "<TripWireAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "TriggerDirection", "Bidirection", "TargetTypeConstrain", "TargetType",
          "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize"}},
        {"MultiTripWireAbility", abilityWriter<MultiTripWireAbility>(),
         "<MultiTripWireAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "TriggerDirection", "TimeInterval", "TargetTypeConstrain", "TargetType",
          "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize"}},
        {"LoiterAbility", abilityWriter<LoiterAbility>(), "<LoiterAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "AnalysisPath", "TargetTypeConstrain", "TargetType", "TargetSizeConstrain",
          "MinTargetSize", "MaxTargetSize", "MinTime"}},
        {"MultiLoiterAbility", abilityWriter<MultiLoiterAbility>(), "<MultiLoiterAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "AnalysisPath", "TargetSizeConstrain", "MinTargetSize", "MaxTargetSize", "MinTime",
          "ForbiddenType", "Minimum", "Maximum"}},
        {"ObjLeftAbility", abilityWriter<ObjLeftAbility>(), "<ObjLeftAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "MinTargetSize", "MaxTargetSize", "MinTime"}},
        {"ObjMovedAbility", abilityWriter<ObjMovedAbility>(), "<ObjMovedAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "MinTargetSize", "MaxTargetSize", "MinTime"}},
        {"NoParkingAbility", abilityWriter<NoParkingAbility>(), "<NoParkingAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "MinTargetSize", "MaxTargetSize", "MinTime"}},
        {"AbnormalSpeedAbility", abilityWriter<AbnormalSpeedAbility>(),
         "<AbnormalSpeedAbility enable=\"false\" LibId=\"0\">",
         {"Region", "DetailGet", "TargetTypeConstrain", "TargetType", "TargetSizeConstrain", "MinTargetSize",
          "MaxTargetSize", "RateLimitingType", "MinRate", "MaxRate"}},
        {"ConverseAbility", abilityWriter<ConverseAbility>(), "<ConverseAbility LibId=\"0\" enable=\"false\">",
         {"Region", "DetailGet", "TargetTypeConstrain", "TargetType", "TargetSizeConstrain", "MinTargetSize",
          "MaxTargetSize", "ConverseAngle"}},
        {"SignalBadAbility", abilityWriter<SignalBadAbility>(), "<SignalBadAbility LibId=\"0\" enable=\"false\">",
         {"DetailGet"}},
        {"CameraTamperAbility", abilityWriter<CameraTamperAbility>(),
         "<CameraTamperAbility enable=\"false\" LibId=\"0\">", {"MinTime"}},
    };
    // Each row writes its default record and checks both how it starts and the order of its
    // children.
    for (const AbilityShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::string text = shape.write();
        // rfind with position 0 can only match at the start, so it returns 0 exactly when the text
        // begins with the expected prefix. AbnormalSpeedAbility and CameraTamperAbility write
        // enable before LibId; the others write it after.
        EXPECT_EQ(text.rfind(shape.ownAttributes, 0), 0u) << text;
        EXPECT_EQ(childTags(text), shape.children);
    }

    // The element name and the list items of the abnormal-speed ability.
    std::unique_ptr<BaseDomain> made(DomainFactory::createDomain("AbnormalSpeedAblity"));
    // The factory makes the abnormal-speed ability from the tag spelled "AbnormalSpeedAblity", and
    // its type id must be 2001, matching the registry samples.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getDomainType(), 2001);
    // The spelling "AbnormalSpeedAbility" is not a factory name, so the factory returns null for
    // it.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain("AbnormalSpeedAbility")), nullptr);
    // Two default records, enough to show that every item is written and not only the first.
    DomainVectorContainer<AbnormalSpeedAbility> two;
    two.domainList().resize(2);
    // The list node keeps the "Ablity" spelling, while its items are written as
    // AbnormalSpeedAbility, as childTags shows.
    Node list = newNode("AbnormalSpeedAblityList");
    ASSERT_TRUE(virtualWrite<AbnormalSpeedAbility>(two, list));
    EXPECT_EQ(childTags(print(list)), (Tags{"AbnormalSpeedAbility", "AbnormalSpeedAbility"}));

    // Copies keep the type id and every value, units included.
    ObjMovedAbility source;
    source.setLibId(7);
    source.setMinTimeEnable(true);
    source.setMaxTargetSizeUnit("px");
    ObjMovedAbility target;
    // Assignment onto a default record of the same type; the checks below cover its own type id,
    // an own attribute, a capability flag and a unit string.
    target = source;
    // The type id 2026 must survive the assignment.
    EXPECT_EQ(target.getDomainType(), 2026);
    EXPECT_EQ(target.getLibId(), 7);
    EXPECT_TRUE(target.getMinTimeEnable());
    EXPECT_STREQ(target.getMaxTargetSizeUnit(), "px");
    // Both records write identical text, so no written field differs after the copy.
    EXPECT_EQ(written(target), written(source));
}

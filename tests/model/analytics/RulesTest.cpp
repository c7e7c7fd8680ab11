// The analytics rules: the base child, the own value, the region list.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AbnormalSpeedParam.h"
#include "AnalyticsTestSupport.h"
#include "CameraTamperParam.h"
#include "ConverseParam.h"
#include "DomainVectorContainer.h"
#include "LoiterParam.h"
#include "MultiLoiterParam.h"
#include "MultiTripWireParam.h"
#include "NoParkingParam.h"
#include "ObjLeftParam.h"
#include "ObjMovedParam.h"
#include "PerimeterParam.h"
#include "RecordTestSupport.h"
#include "SignalBadParam.h"
#include "TripWireParam.h"

using namespace rt;
using analyticstest::defaultEvent;
using analyticstest::eventInput;

namespace
{
// Checks how the analytics rule records are written to and read from XML. Each rule carries a base
// event child, which is read before the rule's own attribute (IsGetDetail or MinTime), and some
// rules also carry a region list. Write cases compare exact printed text. Read cases start from a
// prepared record, feed it an element, and check the return value, the fields that changed and the
// log line produced. A table then checks each rule's type id and default SourceType, and a helper
// confirms that every rule reports its own attribute as the first failure once the base is read.
// Copy construction and the list container come last. kRulePerimeterRegion is one complete region
// element, used as the first entry of a region list.
const char* const kRulePerimeterRegion =
    "<PerimeterRegionParam Sensitivity=\"4\" TargetTypeConstrain=\"false\" TargetType=\"0\" "
    "TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" />";

// Gives the record the name "old" and count default regions. After a read, a count still at its
// start value or the name still "old" shows that the read kept them rather than replacing them.
PerimeterParam ruleWithRegions(std::size_t count)
{
    PerimeterParam r;
    r.setSourceName("old");
    r.setPerimeterRegionParamList(std::vector<PerimeterRegionParam>(count));
    return r;
}

// One row of the rule table. It holds the name shown by SCOPED_TRACE, a factory whose heap object
// the loop owns, and the type id and SourceType that a fresh instance must report.
struct RuleFacts
{
    const char* name;
    std::function<BaseDomain*()> make;
    int typeId;
    int sourceType;
};

// Wraps default construction of T in a std::function so that rules of different types fit in one
// array. Each call returns a new object, and the caller must delete it.
template <class T>
std::function<BaseDomain*()> ruleMaker()
{
    return [] { return new T(); };
}

// Reads an element that holds only the default base child. The read must fail, yet SourceType
// becomes 3, which shows the base was applied before the rule's own attribute was checked. The
// return value is the text that Output captured during the read, and callers compare it with
// ruleLine.
template <class T>
std::string ruleBaseOnly()
{
    T r;
    Output out;
    EXPECT_FALSE(readInto("<R>" + eventInput() + "</R>", r));
    EXPECT_EQ(r.getSourceType(), 3);  // the base was read first
    return out.take();
}

// Builds the expected failure line. For example, ("LoiterParamXml", "IsGetDetail") gives
// "LoiterParamXml::parseDomainXmlNode get IsGetDetail failed " followed by a newline.
std::string ruleLine(const char* mapper, const char* name)
{
    return std::string(mapper) + "::parseDomainXmlNode get " + name + " failed \n";
}
} // namespace

TEST(AnalyticsRules, EdgeCases)
{
    // The number passed to defaultEvent matches the rule's SourceType in the table below (8 here,
    // 19 for CameraTamperParam). A default record still writes its empty region list as a
    // self-closing element.
    runWriteCases<PerimeterParam>({
        {"defaults: the base child, the flag, an empty region list", [] { return PerimeterParam(); },
         "<PerimeterParam IsGetDetail=\"false\">\n" + defaultEvent(8) +
             "\t<PerimeterRegionParamList />\n</PerimeterParam>\n"},
    });
    // CameraTamperParam writes MinTime as its own attribute and has no region list.
    runWriteCases<CameraTamperParam>({
        {"MinTime and the base child", [] {
             CameraTamperParam r;
             r.setMinTime(15);
             return r;
         },
         "<CameraTamperParam MinTime=\"15\">\n" + defaultEvent(19) + "</CameraTamperParam>\n"},
    });
    // A default region writes every constraint as zero or false, and its TripWireLine child has
    // all four coordinates at 0.
    runWriteCases<TripWireParam>({
        {"regions tagged with their class name", [] {
             TripWireParam r;
             r.setTripWireRegionParamList(std::vector<TripWireRegionParam>(1));
             return r;
         },
         "<TripWireParam IsGetDetail=\"false\">\n" + defaultEvent(9) +
             "\t<TripWireRegionParamList>\n"
             "\t\t<TripWireRegionParam TargetTypeConstrain=\"false\" TargetType=\"0\" TargetSizeConstrain=\"false\" "
             "MinTargetSize=\"0\" MaxTargetSize=\"0\" IsBidirection=\"false\" TriggerDirection=\"0\">\n"
             "\t\t\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" "
             "LineCrossEndY=\"0\" />\n"
             "\t\t</TripWireRegionParam>\n\t</TripWireRegionParamList>\n</TripWireParam>\n"},
    });

    // Every Perimeter read case starts from two regions and the name "old", so a size of 2
    // afterwards means the list was kept.
    const auto twoRegions = [](PerimeterParam& r) { r = ruleWithRegions(2); };
    // The second entry is tagged Other, so a reader that took only PerimeterRegionParam tags would
    // find one region. Its Sensitivity of 5 marks it apart from the first entry's 4.
    const std::string regionList = std::string("<PerimeterRegionParamList>") + kRulePerimeterRegion +
                                   "<Other Sensitivity=\"5\" TargetTypeConstrain=\"false\" TargetType=\"0\" "
                                   "TargetSizeConstrain=\"false\" MinTargetSize=\"0\" MaxTargetSize=\"0\" />"
                                   "</PerimeterRegionParamList>";
    runReadCases<PerimeterParam>({
        {"no base child: false, no line, the record untouched", twoRegions,
         "<R IsGetDetail=\"true\">" + regionList + "</R>", false,
         [](const PerimeterParam& r) {
             // With no base child the read returns false and changes nothing: SourceType stays 8
             // from construction, the name stays "old", the flag stays false and both regions
             // remain.
             EXPECT_EQ(r.getSourceType(), 8);
             EXPECT_EQ(r.getSourceName(), "old");
             EXPECT_FALSE(r.getIsGetDetail());
             EXPECT_EQ(r.getPerimeterRegionParamList().size(), 2u);
         }},
        {"a failing base does not fail the rule; regions of any tag", twoRegions,
         "<R IsGetDetail=\"true\">" + eventInput("SourceName=\"n\"") + regionList + "</R>", true,
         [](const PerimeterParam& r) {
             // Inside the base child only SourceName is given. The base logs its AlarmInterval
             // line, yet its values still land (SourceType 0, name "n"). The rule still returns
             // true and goes on to read the flag and both regions.
             EXPECT_EQ(r.getSourceType(), 0);  // what the base read: nothing
             EXPECT_EQ(r.getSourceName(), "n");
             EXPECT_TRUE(r.getIsGetDetail());
             ASSERT_EQ(r.getPerimeterRegionParamList().size(), 2u);
             EXPECT_EQ(r.getPerimeterRegionParamList()[1].getSensitivity(), 5);
         },
         "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n"},
        {"no IsGetDetail: its line after the base was read", twoRegions, "<R>" + eventInput() + regionList + "</R>",
         false,
         [](const PerimeterParam& r) {
             // The base is applied (SourceType 3), but the regions stay at two. This shows the
             // flag is checked before the region list is read.
             EXPECT_EQ(r.getSourceType(), 3);
             EXPECT_EQ(r.getPerimeterRegionParamList().size(), 2u);
         },
         "PerimeterParamXml::parseDomainXmlNode get IsGetDetail failed \n"},
        {"IsGetDetail yes reads false; no region list: false, no line, the regions kept", twoRegions,
         "<R IsGetDetail=\"yes\">" + eventInput() + "</R>", false,
         [](const PerimeterParam& r) {
             // The text "yes" reads as false without failing, while "TRUE" in the next case reads
             // as true. A missing region list makes the read return false without any line and
             // keeps the regions.
             EXPECT_EQ(r.getSourceType(), 3);
             EXPECT_FALSE(r.getIsGetDetail());
             EXPECT_EQ(r.getPerimeterRegionParamList().size(), 2u);
         }},
        {"an empty region list replaces the regions", twoRegions,
         "<R IsGetDetail=\"TRUE\">" + eventInput() + "<PerimeterRegionParamList /></R>", true,
         [](const PerimeterParam& r) {
             // An empty list element counts as a successful read and clears both held regions.
             EXPECT_TRUE(r.getIsGetDetail());
             EXPECT_TRUE(r.getPerimeterRegionParamList().empty());
         }},
        {"a failing region fails the rule; the regions kept", twoRegions,
         "<R IsGetDetail=\"true\">" + eventInput() +
             "<PerimeterRegionParamList><PerimeterRegionParam /></PerimeterRegionParamList></R>",
         false, [](const PerimeterParam& r) { EXPECT_EQ(r.getPerimeterRegionParamList().size(), 2u); },
         "PerimeterRegionParamXml::parseDomainXmlNode get Sensitivity failed \n"},
    });
    // A non-numeric MinTime reads as 0 and the read succeeds. A missing MinTime fails, logs its
    // line and keeps the prepared 4.
    runReadCases<CameraTamperParam>({
        {"MinTime abc reads 0", nullptr, "<R MinTime=\"abc\">" + eventInput() + "</R>", true,
         [](const CameraTamperParam& r) { EXPECT_EQ(r.getMinTime(), 0); }},
        {"MinTime missing: its line", [](CameraTamperParam& r) { r.setMinTime(4); }, "<R>" + eventInput() + "</R>",
         false, [](const CameraTamperParam& r) { EXPECT_EQ(r.getMinTime(), 4); },
         "CameraTamperParamXml::parseDomainXmlNode get MinTime failed \n"},
    });
    // The unknown Extra attribute and the unrelated region list child have no effect, and the read
    // still succeeds.
    runReadCases<SignalBadParam>({
        {"children the layout does not name are ignored", nullptr,
         "<R IsGetDetail=\"true\" Extra=\"1\">" + eventInput() + "<PerimeterRegionParamList /></R>", true,
         [](const SignalBadParam& r) { EXPECT_TRUE(r.getIsGetDetail()); }},
    });

    // Every rule: its type id, its SourceType, its line.
    const RuleFacts rules[] = {
        {"PerimeterParam", ruleMaker<PerimeterParam>(), 2028, 8},
        {"TripWireParam", ruleMaker<TripWireParam>(), 2031, 9},
        {"MultiTripWireParam", ruleMaker<MultiTripWireParam>(), 2016, 10},
        {"LoiterParam", ruleMaker<LoiterParam>(), 2010, 11},
        {"MultiLoiterParam", ruleMaker<MultiLoiterParam>(), 2013, 12},
        {"ObjLeftParam", ruleMaker<ObjLeftParam>(), 2022, 13},
        {"ObjMovedParam", ruleMaker<ObjMovedParam>(), 2024, 14},
        {"AbnormalSpeedParam", ruleMaker<AbnormalSpeedParam>(), 2002, 15},
        {"ConverseParam", ruleMaker<ConverseParam>(), 2007, 16},
        {"NoParkingParam", ruleMaker<NoParkingParam>(), 2019, 17},
        {"SignalBadParam", ruleMaker<SignalBadParam>(), 2034, 18},
        {"CameraTamperParam", ruleMaker<CameraTamperParam>(), 2038, 19},
    };
    // The unique_ptr deletes each record made by a factory, and SCOPED_TRACE tags any failure with
    // the rule's name.
    for (const RuleFacts& rule : rules) {
        SCOPED_TRACE(rule.name);
        std::unique_ptr<BaseDomain> made(rule.make());
        EXPECT_EQ(made->getDomainType(), rule.typeId);
        EXPECT_EQ(static_cast<IntelligentEvent*>(made.get())->getSourceType(), rule.sourceType);
    }
    const char* const isGetDetail = "IsGetDetail";
    // The first failure is IsGetDetail for every rule except CameraTamperParam, whose first own
    // attribute is MinTime.
    EXPECT_EQ(ruleBaseOnly<PerimeterParam>(), ruleLine("PerimeterParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<TripWireParam>(), ruleLine("TripWireParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<MultiTripWireParam>(), ruleLine("MultiTripWireParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<LoiterParam>(), ruleLine("LoiterParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<MultiLoiterParam>(), ruleLine("MultiLoiterParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<ObjLeftParam>(), ruleLine("ObjLeftParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<ObjMovedParam>(), ruleLine("ObjMovedParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<AbnormalSpeedParam>(), ruleLine("AbnormalSpeedParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<ConverseParam>(), ruleLine("ConverseParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<NoParkingParam>(), ruleLine("NoParkingParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<SignalBadParam>(), ruleLine("SignalBadParamXml", isGetDetail));
    EXPECT_EQ(ruleBaseOnly<CameraTamperParam>(), ruleLine("CameraTamperParamXml", "MinTime"));

    // Copies, list forms.
    PerimeterParam source = ruleWithRegions(3);
    // The copy keeps the type id, the changed SourceType of 1, the flag and all three regions.
    source.setSourceType(1);
    source.setIsGetDetail(true);
    PerimeterParam copy(source);
    EXPECT_EQ(copy.getDomainType(), 2028);
    EXPECT_EQ(copy.getSourceType(), 1);
    EXPECT_TRUE(copy.getIsGetDetail());
    EXPECT_EQ(copy.getPerimeterRegionParamList().size(), 3u);

    // An empty container writes a self-closing list element and succeeds. Reading an empty list
    // element into a container of two clears it.
    DomainVectorContainer<LoiterParam> none;
    Node list = newNode("LoiterParamList");
    EXPECT_TRUE(virtualWrite<LoiterParam>(none, list));
    EXPECT_EQ(print(list), "<LoiterParamList />\n");
    DomainVectorContainer<LoiterParam> two;
    two.domainList().resize(2);
    EXPECT_TRUE(virtualRead<LoiterParam>("<LoiterParamList />", two));
    EXPECT_TRUE(two.domainList().empty());
}

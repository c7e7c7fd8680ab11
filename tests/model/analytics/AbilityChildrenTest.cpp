// The capability child elements of the abilities: the readers' defaults and
// lines, the writers' forms.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AnalyticsTestSupport.h"
#include "IntelligenceAnalyseAbilityXml.h"
#include "RecordTestSupport.h"

using namespace rt;
using Cap = IntelligenceAnalyseAbilityXml;
using analyticstest::missingCapabilityLine;

namespace
{
// What a reader of the capability children gave, as one text.
struct ChildCase
{
    // Passed to SCOPED_TRACE so that a failure names its row.
    const char* name;
    const char* xml;
    // Runs one reader on the parsed element and renders everything it wrote as a single text.
    std::function<std::string(Node&)> read;
    // Booleans render as 1 or 0 through std::to_string. Units appear in brackets, so an empty unit
    // shows as [].
    const char* values;
    // Empty when the reader must print nothing.
    std::string printed;
};

// The outputs start at true and -1, so the rendering shows every value the reader wrote. The first
// row's "0 0 0" shows that all three are reset even when Region is missing.
std::string capabilityRegion(Node& node)
{
    bool enable = true;
    int edges = -1;
    int regions = -1;
    Cap::getRegionParam(node, enable, edges, regions);
    return std::to_string(enable) + " " + std::to_string(edges) + " " + std::to_string(regions);
}

// Reads only enable. A unit attribute on the tag is ignored, as the "a switch" row shows.
std::function<std::string(Node&)> capabilitySwitch(const char* tag)
{
    return [tag](Node& node) {
        bool enable = true;
        Cap::getEnableNode(node, tag, enable);
        return std::to_string(enable);
    };
}

// The unit starts as "old", so an empty result proves that a missing unit attribute clears it, and
// the row's empty text shows this prints no line.
std::function<std::string(Node&)> capabilitySwitchUnit(const char* tag)
{
    return [tag](Node& node) {
        bool enable = true;
        std::string unit = "old";
        Cap::getEnableUnitNode(node, tag, enable, unit);
        return std::to_string(enable) + " [" + unit + "]";
    };
}

// Same starting values as the region reader, so each row shows which of enable, min and max the
// reader overwrote.
std::function<std::string(Node&)> capabilityRange(const char* tag)
{
    return [tag](Node& node) {
        bool enable = true;
        int min = -1;
        int max = -1;
        Cap::getRangeNode(node, tag, enable, min, max);
        return std::to_string(enable) + " " + std::to_string(min) + " " + std::to_string(max);
    };
}

std::function<std::string(Node&)> capabilityRangeUnit(const char* tag)
{
    return [tag](Node& node) {
        bool enable = true;
        int min = -1;
        int max = -1;
        std::string unit = "old";
        Cap::getRangeUnitNode(node, tag, enable, min, max, unit);
        return std::to_string(enable) + " " + std::to_string(min) + " " + std::to_string(max) + " [" + unit + "]";
    };
}

// std::to_string of a float prints six decimals, so 12.5 renders as 12.500000 and text that does
// not scan renders as 0.000000.
std::function<std::string(Node&)> capabilityFloatRange(const char* tag)
{
    return [tag](Node& node) {
        bool enable = true;
        float min = -1;
        float max = -1;
        std::string unit = "old";
        Cap::getFloatRangeUnitNode(node, tag, enable, min, max, unit);
        return std::to_string(enable) + " " + std::to_string(min) + " " + std::to_string(max) + " [" + unit + "]";
    };
}
} // namespace

TEST(AnalyticsAbilityChildren, EdgeCases)
{
    // The rows pin down these rules. An enable other than true or false reads false and prints no
    // line; only a missing attribute prints one. The value TRUE reads true, but a tag in a
    // different case counts as missing. "7x" reads 7 from its leading digits. Of two children with
    // the same name, only the first is read. A missing child prints one line and leaves every
    // default.
    const ChildCase cases[] = {
        {"no Region: defaults and one line naming the parent", "<Ability />", capabilityRegion, "0 0 0",
         "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In Ability Node Failed! \n"},
        {"Region enable neither true nor false: false, no line; no maxRegionNum: its line",
         "<Ability><Region enable=\"maybe\" edgeNum=\"8\" /></Ability>", capabilityRegion, "0 8 0",
         "IntelligenceAnalyseAbilityXml::getRegionParam get MaxRegionNum of Region Node In Ability Node Failed! "
         "Default 0! \n"},
        {"Region without values: three lines", "<Ability><Region /></Ability>", capabilityRegion, "0 0 0",
         "IntelligenceAnalyseAbilityXml::getRegionParam get Enable of Region Node In Ability Node Failed! "
         "Default false! \n"
         "IntelligenceAnalyseAbilityXml::getRegionParam get EdgeNum of Region Node In Ability Node Failed! "
         "Default 0! \n"
         "IntelligenceAnalyseAbilityXml::getRegionParam get MaxRegionNum of Region Node In Ability Node Failed! "
         "Default 0! \n"},
        {"a switch", "<Ability><DetailGet enable=\"TRUE\" unit=\"x\" /></Ability>", capabilitySwitch("DetailGet"),
         "1", ""},
        {"a switch missing: one line", "<Ability />", capabilitySwitch("DetailGet"), "0",
         missingCapabilityLine("DetailGet", "Ability")},
        {"a tag differing in case is missing", "<Ability><detailget enable=\"true\" /></Ability>",
         capabilitySwitch("DetailGet"), "0", missingCapabilityLine("DetailGet", "Ability")},
        {"a switch with unit; a missing unit is empty, no line", "<Ability><Hight enable=\"true\" /></Ability>",
         capabilitySwitchUnit("Hight"), "1 []", ""},
        {"min without max: the Max line, the unit empty",
         "<Ability><MinTime enable=\"true\" min=\"2\" /></Ability>", capabilityRangeUnit("MinTime"), "1 2 0 []",
         "IntelligenceAnalyseAbilityXml Failed! get Max of MinTime Node In Ability Node failed! Default 0! \n"},
        {"a range with its unit; the first of two children",
         "<Ability><MinTime enable=\"false\" min=\"-3\" max=\"7x\" unit=\"s\" /><MinTime min=\"9\" /></Ability>",
         capabilityRangeUnit("MinTime"), "0 -3 7 [s]", ""},
        {"a range without values: three lines", "<Ability><Sensitivity /></Ability>", capabilityRange("Sensitivity"),
         "0 0 0",
         "IntelligenceAnalyseAbilityXml Failed! get Enable of Sensitivity Node In Ability Node failed! "
         "Default false! \n"
         "IntelligenceAnalyseAbilityXml Failed! get Min of Sensitivity Node In Ability Node failed! Default 0! \n"
         "IntelligenceAnalyseAbilityXml Failed! get Max of Sensitivity Node In Ability Node failed! Default 0! \n"},
        {"a range missing: one line, all defaults", "<Ability />", capabilityRangeUnit("MaxRate"), "0 0 0 []",
         missingCapabilityLine("MaxRate", "Ability")},
        {"a float range; text that does not scan gives 0",
         "<Ability><ConverseAngle enable=\"true\" min=\"12.5\" max=\"wide\" unit=\"deg\" /></Ability>",
         capabilityFloatRange("ConverseAngle"), "1 12.500000 0.000000 [deg]", ""},
    };
    for (const ChildCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node node = element(c.xml);
        std::string values;
        std::string printed;
        {
            // Only the reader runs while out captures, so the printed text holds its lines alone.
            Output out;
            values = c.read(node);
            printed = out.take();
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(printed, c.printed);
    }

    // Writers: the unit only when not empty, floats with six decimals.
    EXPECT_EQ(print(Cap::createRegionNode(true, 4, 2)), "<Region enable=\"true\" edgeNum=\"4\" maxRegionNum=\"2\" />\n");
    // An empty unit leaves the attribute out entirely rather than writing unit="".
    EXPECT_EQ(print(Cap::createEnableUnitNode("DetailGet", false, "")), "<DetailGet enable=\"false\" />\n");
    EXPECT_EQ(print(Cap::createEnableUnitNode("Hight", true, "cm")), "<Hight enable=\"true\" unit=\"cm\" />\n");
    EXPECT_EQ(print(Cap::createRangeUnitNode("MinTime", true, 1, 9, "")),
              "<MinTime enable=\"true\" min=\"1\" max=\"9\" />\n");
    EXPECT_EQ(print(Cap::createRangeUnitNode("MinTime", true, 1, 9, "s")),
              "<MinTime enable=\"true\" min=\"1\" max=\"9\" unit=\"s\" />\n");
    // Floats are written with six decimals whatever their value, so 180 becomes 180.000000.
    EXPECT_EQ(print(Cap::createFloatRangeUnitNode("ConverseAngle", false, 12.5f, 180.0f, "")),
              "<ConverseAngle enable=\"false\" min=\"12.500000\" max=\"180.000000\" />\n");
}

// Display flags and user-defined parameters: SpecialCustom,
// UserDefineParamItem and UserDefineParam.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "SpecialCustom.h"
#include "UserDefineParam.h"
#include "UserDefineParamItem.h"

using namespace rt;

namespace {
// Builds one item from its two texts; empty strings are passed too.
UserDefineParamItem displayItem(const char* type, const char* value)
{
    UserDefineParamItem i;
    i.setParamItemType(type);
    i.setParamItemValue(value);
    return i;
}

// Turns every flag on, so reading an empty element must turn each one back off.
void displayAllOn(SpecialCustom& r)
{
    r.setDispalyInfoShowFlag(true);
    r.setStreamNameShowFlag(true);
    r.setEncodeTypeShowFlag(true);
    r.setResolutionNameShowFlag(true);
    r.setFrameRateShowFlag(true);
    r.setBitRateShowFlag(true);
}
} // namespace

TEST(DisplayFlags, EdgeCases)
{
    // Flags are written in a fixed order with unset ones as "false"; the first attribute is spelt
    // DispalyInfoShowFlag, matching its setter.
    runWriteCases<SpecialCustom>({
        {"six flags in order, the first spelt as it travels",
         [] {
             SpecialCustom r;
             r.setDispalyInfoShowFlag(true);
             r.setBitRateShowFlag(true);
             return r;
         },
         "<SpecialCustom DispalyInfoShowFlag=\"true\" StreamNameShowFlag=\"false\" EncodeTypeShowFlag=\"false\" "
         "ResolutionNameShowFlag=\"false\" FrameRateShowFlag=\"false\" BitRateShowFlag=\"true\" />\n"},
    });
    // With no items the list is still written, as a self-closing ParamItemList child.
    runWriteCases<UserDefineParam>({
        {"no items: the type and an empty list child", [] { UserDefineParam r; r.setParamType("osd"); return r; },
         "<UserDefineParam ParamType=\"osd\">\n\t<ParamItemList />\n</UserDefineParam>\n"},
    });

    // Only the exact name DispalyInfoShowFlag sets the first flag, so DisplayInfoShowFlag is
    // ignored and the flag stays false; "TRUE" reads as true but "1" does not.
    runReadCases<SpecialCustom>({
        {"empty element: six false flags", displayAllOn, "<SpecialCustom />", true,
         [](const SpecialCustom& r) { EXPECT_EQ(written(r), written(SpecialCustom())); }},
        {"only the name as it travels sets the first flag", {},
         "<SpecialCustom DisplayInfoShowFlag=\"true\" StreamNameShowFlag=\"TRUE\" EncodeTypeShowFlag=\"1\" />", true,
         [](const SpecialCustom& r) {
             EXPECT_FALSE(r.getDispalyInfoShowFlag());
             EXPECT_TRUE(r.getStreamNameShowFlag());
             EXPECT_FALSE(r.getEncodeTypeShowFlag());
         }},
    });
    // Preset with a type and two items, so the reads show both being replaced or cleared.
    const auto withItems = [](UserDefineParam& r) {
        r.setParamType("old");
        r.setParamItemList({displayItem("a", "1"), displayItem("b", "2")});
    };
    // Like DeviceMcuInfo and unlike SoftwareCapability, a missing list child empties the items and
    // any child tag counts; the bare <Item /> becomes an item with both texts empty.
    runReadCases<UserDefineParam>({
        {"no list child empties the items, no type empties the type", withItems, "<UserDefineParam />", true,
         [](const UserDefineParam& r) {
             EXPECT_EQ(r.getParamType(), "");
             EXPECT_TRUE(r.getParamItemList().empty());
         }},
        {"every list child is an item, whatever its tag", withItems,
         "<UserDefineParam ParamType=\"t\"><ParamItemList><UserDefineParamItem ParamItemType=\"x\" "
         "ParamItemValue=\"9\" /><Item /></ParamItemList></UserDefineParam>",
         true,
         [](const UserDefineParam& r) {
             EXPECT_EQ(r.getParamType(), "t");
             ASSERT_EQ(r.getParamItemList().size(), 2u);
             EXPECT_EQ(r.getParamItemList()[0].getParamItemValue(), "9");
             EXPECT_EQ(r.getParamItemList()[1].getParamItemType(), "");
             EXPECT_EQ(r.getParamItemList()[1].getParamItemValue(), "");
         }},
    });

    // A body's item list and the list child of a parameter set hold the same
    // items.
    const std::vector<UserDefineParamItem> items = {displayItem("k", "v"), displayItem("", "")};
    UserDefineParam set;
    set.setParamItemList(items);
    const char* const first = "<UserDefineParamItem ParamItemType=\"k\" ParamItemValue=\"v\" />\n";
    const char* const second = "<UserDefineParamItem ParamItemType=\"\" ParamItemValue=\"\" />\n";
    // A plain item list puts one tab before each item; inside the parameter set the same item
    // lines get two tabs, the list child one, and the unset ParamType is written as an empty
    // attribute.
    EXPECT_EQ(writtenList(items, "UserDefineParamItemList"),
              std::string("<UserDefineParamItemList>\n\t") + first + "\t" + second + "</UserDefineParamItemList>\n");
    EXPECT_EQ(written(set), std::string("<UserDefineParam ParamType=\"\">\n\t<ParamItemList>\n\t\t") + first +
                                "\t\t" + second + "\t</ParamItemList>\n</UserDefineParam>\n");
}

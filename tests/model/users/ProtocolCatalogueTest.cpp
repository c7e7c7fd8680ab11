// The protocol catalogue: ProtocolConfigAbility with its protocols and their
// versions, ProtocolConfigParam with its item under its own tag, and
// ProtocolTypeInfo.

#include <gtest/gtest.h>

#include "ProtocolConfigAbility.h"
#include "ProtocolConfigParam.h"
#include "ProtocolTypeInfo.h"
#include "RecordTestSupport.h"
#include "UsersTestSupport.h"

using namespace rt;

namespace {
// Builds a ProtocolType with a name and the given number of default ProtocolInfo entries. versions
// must not be negative, because it is cast to size_t to size the vector.
ProtocolType protocol(const char* name, int versions)
{
    ProtocolType t;
    t.setProtocolName(name);
    t.setProtocolInfoList(std::vector<ProtocolInfo>(static_cast<std::size_t>(versions)));
    return t;
}

// Gives every item field a non-default value, so a read can show whether the item was kept or
// reset.
void fillItem(ProtocolConfigParam& p)
{
    ProtocolConfigParamItem item;
    item.setEnableFlag(true);
    item.setProtocol("2");
    item.setProtocolName("Platform");
    item.setProtocolVersion("2.0");
    p.setProtocolConfigItem(item);
}
} // namespace

TEST(ProtocolCatalogue, EdgeCases)
{
    // The item is written as a child with the parent's own tag, ProtocolConfigParam, not
    // ProtocolConfigParamItem. The read cases below depend on that same tag.
    runWriteCases<ProtocolConfigParam>({
        {"default: the item under the record's own tag", [] { return ProtocolConfigParam(); },
         "<ProtocolConfigParam>\n"
         "\t<ProtocolConfigParam EnableFlag=\"false\" Protocol=\"\" ProtocolName=\"\" ProtocolVersion=\"\" />\n"
         "</ProtocolConfigParam>\n"},
    });
    // Empty lists are still written as their child elements.
    EXPECT_EQ(ut::childTags(written(ProtocolConfigAbility())), std::vector<std::string>{"ProtocolTypeList"});
    // A new ProtocolType still writes its ProtocolInfoList child and an EnableFlag of false.
    const std::string type = written(ProtocolType());
    EXPECT_EQ(ut::childTags(type), std::vector<std::string>{"ProtocolInfoList"});
    EXPECT_EQ(ut::attribute(type, "EnableFlag"), "false");
    // A list of two configured protocols: two items, each with its own item child.
    const std::string list = writtenList<ProtocolConfigParam>({ProtocolConfigParam(), ProtocolConfigParam()},
                                                              "ProtocolConfigParamList");
    // Each list entry is written under ProtocolConfigParam and carries its own nested item child
    // with the same tag. So the list has two children, and each of those has one.
    EXPECT_EQ(ut::childTags(list), (std::vector<std::string>{"ProtocolConfigParam", "ProtocolConfigParam"}));
    EXPECT_EQ(ut::childTags(written(ProtocolConfigParam())), std::vector<std::string>{"ProtocolConfigParam"});

    // Besides the two cases, this also shows that a missing ProtocolTypeList clears the prefilled
    // protocol rather than keeping it.
    runReadCases<ProtocolConfigAbility>({
        {"no ProtocolTypeList empties the catalogue",
         [](ProtocolConfigAbility& a) { a.setProtocolTypeList({protocol("a", 1)}); }, "<ProtocolConfigAbility />",
         true, [](const ProtocolConfigAbility& a) { EXPECT_TRUE(a.getProtocolTypeList().empty()); }},
        {"entries of any tag, in order; only the first list; a type without versions empties them", {},
         "<ProtocolConfigAbility><ProtocolTypeList>"
         "<ProtocolType EnableFlag=\"true\" Protocol=\"2\" ProtocolName=\"Platform\" DefaultVersion=\"2.0\">"
         "<ProtocolInfoList><ProtocolInfo ProtocolFileName=\"default\" ProtocolVersion=\"1.0\" />"
         "<Info ProtocolFileName=\"Platform\" ProtocolVersion=\"2.0\" /></ProtocolInfoList></ProtocolType>"
         "<Type ProtocolName=\"Other\" /></ProtocolTypeList>"
         "<ProtocolTypeList><ProtocolType ProtocolName=\"ignored\" /></ProtocolTypeList></ProtocolConfigAbility>",
         true,
         [](const ProtocolConfigAbility& a) {
             const std::vector<ProtocolType>& types = a.getProtocolTypeList();
             ASSERT_EQ(types.size(), 2u);
             EXPECT_TRUE(types[0].getEnableFlag());
             EXPECT_EQ(types[0].getDefaultVersion(), "2.0");
             ASSERT_EQ(types[0].getProtocolInfoList().size(), 2u);
             EXPECT_EQ(types[0].getProtocolInfoList()[1].getProtocolFileName(), "Platform");
             EXPECT_EQ(types[1].getProtocolName(), "Other");
             // The second ProtocolTypeList, holding "ignored", is never read, which is why there
             // are exactly two types. The Type-tagged "Other" has no ProtocolInfoList, so its
             // version list is empty.
             EXPECT_TRUE(types[1].getProtocolInfoList().empty());
         }},
    });
    runReadCases<ProtocolType>({
        {"no ProtocolInfoList empties the versions", [](ProtocolType& t) { t = protocol("a", 2); },
         "<ProtocolType ProtocolName=\"b\" />", true,
         [](const ProtocolType& t) {
             EXPECT_EQ(t.getProtocolName(), "b");
             // A missing ProtocolInfoList clears the two versions that protocol("a", 2) prefilled.
             // ProtocolConfigAbility behaves the same way with its type list.
             EXPECT_TRUE(t.getProtocolInfoList().empty());
         }},
    });
    runReadCases<ProtocolConfigParam>({
        {"a child tagged ProtocolConfigParamItem is no item: the item is kept", fillItem,
         "<ProtocolConfigParam><ProtocolConfigParamItem EnableFlag=\"false\" /></ProtocolConfigParam>", true,
         [](const ProtocolConfigParam& p) {
             // The reader looks for a child tagged ProtocolConfigParam. The
             // ProtocolConfigParamItem child is skipped, so every value fillItem set survives.
             EXPECT_TRUE(p.getProtocolConfigItem().getEnableFlag());
             EXPECT_EQ(p.getProtocolConfigItem().getProtocolName(), "Platform");
         }},
        {"a ProtocolConfigParam child without attributes resets the item", fillItem,
         "<ProtocolConfigParam><ProtocolConfigParam /></ProtocolConfigParam>", true,
         [](const ProtocolConfigParam& p) {
             EXPECT_FALSE(p.getProtocolConfigItem().getEnableFlag());
             EXPECT_EQ(p.getProtocolConfigItem().getProtocol(), "");
             EXPECT_EQ(p.getProtocolConfigItem().getProtocolName(), "");
             EXPECT_EQ(p.getProtocolConfigItem().getProtocolVersion(), "");
             // The registry sample table lists 231 for ProtocolConfigParamItem. The item keeps
             // that type even though it is read from a child tagged ProtocolConfigParam.
             EXPECT_EQ(p.getProtocolConfigItem().getDomainType(), 231);
         }},
    });
    runReadCases<ProtocolConfigParamItem>({
        {"a top-level item carries its attributes itself", {},
         "<ProtocolConfigParamItem EnableFlag=\"true\" Protocol=\"2\" ProtocolName=\"P\" ProtocolVersion=\"1\" />",
         true,
         [](const ProtocolConfigParamItem& i) {
             // Read on its own, the item takes its attributes from its own element, not from a
             // child.
             EXPECT_TRUE(i.getEnableFlag());
             EXPECT_EQ(i.getProtocolVersion(), "1");
         }},
    });
    // Second case: Enable "1" reads as false and overwrites the prefilled true. Only the "TRUE"
    // spelling in the first case reads as true.
    runReadCases<ProtocolTypeInfo>({
        {"the id is text, leading zeros kept; no number reads 0; TRUE is true", {},
         "<ProtocolTypeInfo ProtocolName=\"P\" ProtocolId=\"007\" ConfigType=\"auto\" Enable=\"TRUE\" />", true,
         [](const ProtocolTypeInfo& t) {
             // ProtocolId is kept as text, so "007" keeps its leading zeros when read and when
             // written back. ConfigType "auto" is not a number and reads as 0.
             EXPECT_EQ(t.getProtocolId(), "007");
             EXPECT_EQ(t.getConfigType(), 0);
             EXPECT_TRUE(t.getEnable());
             EXPECT_EQ(ut::attribute(written(t), "ProtocolId"), "007");
         }},
        {"Enable 1 is false", [](ProtocolTypeInfo& t) { t.setEnable(true); },
         "<ProtocolTypeInfo Enable=\"1\" />", true, [](const ProtocolTypeInfo& t) { EXPECT_FALSE(t.getEnable()); }},
    });
}

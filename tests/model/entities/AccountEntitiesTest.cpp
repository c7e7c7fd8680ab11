// Account, security and value-list entities.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "EtChangePasswordReq.h"
#include "EtHoldTypeList.h"
#include "EtSecurity.h"
#include "EtStringList.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(AccountEntities, EdgeCases)
{
    // SubCommandID keeps its low 16 bits: 65536 becomes 0, while 65535 in the next case stays.
    // OperatorType keeps -2, so it holds negative values.
    runReadCases<EtSecurity>({
        {"65536 is 0", {}, "<Security SubCommandID=\"65536\" OperatorType=\"-2\" />", true,
         [](const EtSecurity& s) {
             EXPECT_EQ(s.getSubCommandID(), 0);
             EXPECT_EQ(s.getOperatorType(), -2);
         }},
        {"65535 stays", {}, "<Security SubCommandID=\"65535\" />", true,
         [](const EtSecurity& s) { EXPECT_EQ(s.getSubCommandID(), 65535); }},
    });
    runReadCases<EtChangePasswordReq>({
        {"only the new password", [](EtChangePasswordReq& r) { r.setOldPassword("before"); },
         "<ChangePasswordReq NewPassword=\"s3cret\" />", true,
         [](const EtChangePasswordReq& r) {
             // The old password set beforehand is cleared, because a missing attribute reads as an
             // empty string.
             EXPECT_EQ(r.getOldPassword(), "");
             EXPECT_EQ(r.getNewPassword(), "s3cret");
         }},
    });
}

// The two value lists: a wrapper element with one item per value, the item
// tag tested, items without their attribute dropped, a missing or empty
// wrapper keeping what the record held.
TEST(AccountEntities, ValueLists)
{
    EtStringList strings;
    // The third, empty string is a real item. It is written as String="" and read back, so an
    // empty value is not taken for a missing one.
    strings.setStringList({"a", "b", ""});
    // written takes the outer element name. The values sit inside an inner StringList wrapper, one
    // String item per value.
    const std::string text = written(strings, "StringList");
    EXPECT_EQ(text,
              "<StringList>\n\t<StringList>\n\t\t<String String=\"a\" />\n\t\t<String String=\"b\" />\n"
              "\t\t<String String=\"\" />\n\t</StringList>\n</StringList>\n");
    EtStringList back;
    ASSERT_TRUE(readInto(text, back));
    EXPECT_EQ(back.getStringList(), (std::vector<std::string>{"a", "b", ""}));
    // An empty list still prints its inner wrapper, self-closed.
    EXPECT_EQ(written(EtStringList(), "StringList"), "<StringList>\n\t<StringList />\n</StringList>\n");

    // holds puts one value in before the read, and keeps checks that it is still there. This is
    // how each case shows that a read left the list alone.
    const auto holds = [](EtStringList& s) { s.setStringList({"kept"}); };
    const auto keeps = [](const EtStringList& s) { EXPECT_EQ(s.getStringList(), std::vector<std::string>{"kept"}); };
    // The list is replaced only when the wrapper yields at least one String item that has the
    // attribute. The first three texts yield none and keep "kept", while the fifth yields "one"
    // and "two".
    runReadCases<EtStringList>({
        {"no wrapper", holds, "<StringList />", true, keeps},
        {"a wrapper without String items", holds, "<StringList><StringList><Value String=\"x\" /></StringList></StringList>",
         true, keeps},
        {"an empty wrapper", holds, "<StringList><StringList /></StringList>", true, keeps},
        {"a fresh record stays empty", {}, "<StringList />", true,
         [](const EtStringList& s) { EXPECT_TRUE(s.getStringList().empty()); }},
        {"items without the attribute and of another tag are dropped", holds,
         "<StringList><StringList><String String=\"one\" /><String /><Value String=\"v\" />"
         "<String String=\"two\" /></StringList></StringList>",
         true,
         [](const EtStringList& s) { EXPECT_EQ(s.getStringList(), (std::vector<std::string>{"one", "two"})); }},
    });

    EtHoldTypeList types;
    // -1 prints signed, under Type items inside a TypeList wrapper.
    types.setTypeList({-1, 3});
    EXPECT_EQ(written(types, "HoldTypeList"),
              "<HoldTypeList>\n\t<TypeList>\n\t\t<Type Type=\"-1\" />\n\t\t<Type Type=\"3\" />\n"
              "\t</TypeList>\n</HoldTypeList>\n");
    // "x" has no digits and reads 0, and "12b" reads its leading 12. The Type without the
    // attribute is skipped, so {0, 12} replaces the prepared 9.
    runReadCases<EtHoldTypeList>({
        {"a text without digits reads 0, an item without the attribute is dropped",
         [](EtHoldTypeList& t) { t.setTypeList({9}); },
         "<HoldTypeList><TypeList><Type Type=\"x\" /><Type /><Type Type=\"12b\" /></TypeList></HoldTypeList>", true,
         [](const EtHoldTypeList& t) { EXPECT_EQ(t.getTypeList(), (std::vector<int32_t>{0, 12})); }},
        {"no wrapper keeps the values", [](EtHoldTypeList& t) { t.setTypeList({9}); }, "<HoldTypeList />", true,
         [](const EtHoldTypeList& t) { EXPECT_EQ(t.getTypeList(), std::vector<int32_t>{9}); }},
    });
}

// "HoldTypeList" contains "List": the list keys are tried first and miss once
// (a level-3 trace line), then the record keys give the record.
TEST(AccountEntities, NamesThatEndInList)
{
    for (const char* name : {"HoldTypeList", "StringList"}) {
        SCOPED_TRACE(name);
        std::string printed;
        std::unique_ptr<BaseDomain> record;
        {
            // The block bounds the life of out, so the captured text holds only what createDomain
            // printed.
            Output out(3);
            record.reset(DomainFactory::createDomain(name));
            printed = out.take();
        }
        ASSERT_NE(record, nullptr);
        // 1029 is the type id StringList gives, and 1079 the one HoldTypeList gives.
        EXPECT_EQ(record->getDomainType(), std::string(name) == "StringList" ? 1029 : 1079);
        // The one miss line names the element exactly as given and ends with a space before the
        // newline.
        EXPECT_EQ(printed, std::string("DomainFactory not have Domain(") + name + ")!! \n");
    }
    std::string printed;
    std::unique_ptr<BaseDomain> list;
    {
        Output out(3);
        // With the extra List suffix the name is found as a list on the first try. The result
        // reports kListTypeId, holds EtHoldTypeList items and prints nothing.
        list.reset(DomainFactory::createDomain("HoldTypeListList"));
        printed = out.take();
    }
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
    // The dynamic_cast checks the container's item class, not only its type id.
    EXPECT_NE(dynamic_cast<DomainVectorContainer<EtHoldTypeList>*>(list.get()), nullptr);
    EXPECT_EQ(printed, "");
}

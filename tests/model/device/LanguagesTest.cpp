// Language records: LanguageType, LanguageAbility and LanguageId.

#include <gtest/gtest.h>

#include "LanguageAbility.h"
#include "LanguageId.h"
#include "LanguageType.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a language item with both of its attributes set.
LanguageType languageOf(int32_t id, const char* name)
{
    LanguageType t;
    t.setLanguageID(id);
    t.setLanguageName(name);
    return t;
}
} // namespace

TEST(Languages, EdgeCases)
{
    // With no languages, the list child is still written. An empty name is written as an empty
    // attribute rather than left out.
    runWriteCases<LanguageAbility>({
        {"no languages: one empty list child", [] { return LanguageAbility(); },
         "<LanguageAbility>\n\t<LanguageTypeList />\n</LanguageAbility>\n"},
        {"languages as LanguageType items",
         [] {
             LanguageAbility r;
             r.setLanguageTypeList({languageOf(1, "English"), languageOf(2, "")});
             return r;
         },
         "<LanguageAbility>\n\t<LanguageTypeList>\n"
         "\t\t<LanguageType LanguageID=\"1\" LanguageName=\"English\" />\n"
         "\t\t<LanguageType LanguageID=\"2\" LanguageName=\"\" />\n"
         "\t</LanguageTypeList>\n</LanguageAbility>\n"},
    });
    // LanguageId writes its number under "Id", unlike LanguageType, which uses "LanguageID".
    runWriteCases<LanguageId>({
        {"the id in \"Id\"", [] { LanguageId r; r.setId(3); return r; }, "<LanguageId Id=\"3\" />\n"},
    });

    // The setup holds 4 and "x". An attribute with the wrong name counts as missing and resets the
    // id to 0, while LanguageName is still read. With no attributes, both fields reset.
    runReadCases<LanguageType>({
        {"\"Id\" is not \"LanguageID\"", [](LanguageType& t) { t = languageOf(4, "x"); },
         "<LanguageType Id=\"5\" LanguageName=\"Deutsch\" />", true,
         [](const LanguageType& t) {
             EXPECT_EQ(t.getLanguageID(), 0);
             EXPECT_EQ(t.getLanguageName(), "Deutsch");
         }},
        {"no attributes: 0 and an empty name", [](LanguageType& t) { t = languageOf(4, "x"); }, "<LanguageType />",
         true,
         [](const LanguageType& t) {
             EXPECT_EQ(t.getLanguageID(), 0);
             EXPECT_EQ(t.getLanguageName(), "");
         }},
    });
    // The reverse name mix-up: LanguageId reads only "Id", so 2 becomes 0.
    runReadCases<LanguageId>({
        {"\"LanguageID\" is not \"Id\"", [](LanguageId& r) { r.setId(2); }, "<LanguageId LanguageID=\"5\" />", true,
         [](const LanguageId& r) { EXPECT_EQ(r.getId(), 0); }},
    });
    // Starts from two languages, so the cases show the list being replaced rather than appended
    // to: a missing list child empties it.
    const auto offering = [](LanguageAbility& r) { r.setLanguageTypeList({languageOf(1, "a"), languageOf(2, "b")}); };
    runReadCases<LanguageAbility>({
        {"no list child: no languages", offering, "<LanguageAbility />", true,
         [](const LanguageAbility& r) { EXPECT_TRUE(r.getLanguageTypeList().empty()); }},
        {"list children of any tag", offering,
         "<LanguageAbility><LanguageTypeList><Lang LanguageID=\"7\" LanguageName=\"Polski\" />"
         "</LanguageTypeList></LanguageAbility>",
         true,
         [](const LanguageAbility& r) {
             // The item tag "Lang" is accepted, because list items are read whatever their tag.
             ASSERT_EQ(r.getLanguageTypeList().size(), 1u);
             EXPECT_EQ(r.getLanguageTypeList()[0].getLanguageID(), 7);
             EXPECT_EQ(r.getLanguageTypeList()[0].getLanguageName(), "Polski");
         }},
    });
}

// Audio abilities: AudioAbility (codes, one item element per code),
// AudioExAbility (whole records under the same tags), AudioInTypeAbility and
// AudioOutTypeAbility.

#include <gtest/gtest.h>

#include "AudioAbility.h"
#include "AudioExAbility.h"
#include "AudioInTypeAbility.h"
#include "AudioOutTypeAbility.h"
#include "RecordTestSupport.h"

using namespace rt;

// The departure in full: int codes as items that carry an attribute named
// like their tag.
TEST(AudioAbilities, Golden)
{
    // Only the input list is set, yet the encode and decode wrappers are still written, empty.
    runWriteCases<AudioAbility>({
        {"codes as items; empty lists as empty wrappers",
         [] {
             AudioAbility a;
             a.setInterPhoneFlag(true);
             a.setAudioInTypeList({1, 2});
             return a;
         },
         "<AudioAbility InterPhoneFlag=\"true\">\n"
         "\t<AudioInTypeList>\n"
         "\t\t<AudioInType AudioInType=\"1\" />\n"
         "\t\t<AudioInType AudioInType=\"2\" />\n"
         "\t</AudioInTypeList>\n"
         "\t<AudioEncodeTypeList />\n"
         "\t<AudioDecodeTypeList />\n"
         "</AudioAbility>\n"},
    });
}

TEST(AudioAbilities, EdgeCases)
{
    // A default record writes all three flags as false and all four of its lists as empty
    // wrappers.
    runWriteCases<AudioExAbility>({
        {"three flags and four empty wrappers", [] { return AudioExAbility(); },
         "<AudioExAbility InterPhoneFlag=\"false\" AudioInFlag=\"false\" AudioOutFlag=\"false\">\n"
         "\t<AudioInTypeList />\n"
         "\t<AudioOutTypeList />\n"
         "\t<AudioEncodeTypeList />\n"
         "\t<AudioDecodeTypeList />\n"
         "</AudioExAbility>\n"},
    });

    // Setup fills all three lists so each case shows which list a read kept, changed or emptied.
    const auto held = [](AudioAbility& a) {
        a.setAudioInTypeList({9});
        a.setAudioEncodeTypeList({5});
        a.setAudioDecodeTypeList({6, 7});
    };
    // Rules for a code list: elements with another tag are ignored, items of the list's tag that
    // lack the attribute are skipped, and text that is no number gives 0, so "pcm" becomes 0 in
    // the last case.
    runReadCases<AudioAbility>({
        {"items without the attribute are skipped", held,
         "<AudioAbility><AudioInTypeList><AudioInType AudioInType=\"1\" /><AudioInType />"
         "<AudioInType AudioInType=\"3\" /></AudioInTypeList></AudioAbility>",
         true,
         [](const AudioAbility& a) {
             // The middle item has no attribute and is skipped, giving {1, 3}. InterPhoneFlag is
             // absent and resets to false.
             EXPECT_EQ(a.getAudioInTypeList(), (std::vector<int32_t>{1, 3}));
             EXPECT_EQ(a.getAudioEncodeTypeList(), (std::vector<int32_t>{5}));  // no wrapper: kept
             EXPECT_FALSE(a.getInterPhoneFlag());
         }},
        {"a wrapper without items of its tag keeps the list", held,
         "<AudioAbility InterPhoneFlag=\"true\"><AudioEncodeTypeList><Other AudioEncodeType=\"8\" />"
         "</AudioEncodeTypeList><AudioDecodeTypeList /></AudioAbility>",
         true,
         [](const AudioAbility& a) {
             // The encode wrapper holds only an Other element and the decode wrapper is empty, so
             // both lists keep their setup values. A wrapper replaces its list only when it
             // contains elements of its own tag, even if all of them are then skipped, as the next
             // case shows.
             EXPECT_TRUE(a.getInterPhoneFlag());
             EXPECT_EQ(a.getAudioEncodeTypeList(), (std::vector<int32_t>{5}));
             EXPECT_EQ(a.getAudioDecodeTypeList(), (std::vector<int32_t>{6, 7}));
         }},
        {"items that all lack the attribute empty the list", held,
         "<AudioAbility><AudioDecodeTypeList><AudioDecodeType /><AudioDecodeType /></AudioDecodeTypeList>"
         "</AudioAbility>",
         true, [](const AudioAbility& a) { EXPECT_TRUE(a.getAudioDecodeTypeList().empty()); }},
        {"other tags ignored; text that is no number gives 0", held,
         "<AudioAbility><AudioInTypeList><Other AudioInType=\"7\" /><AudioInType AudioInType=\"2\" />"
         "<AudioInType AudioInType=\"pcm\" /></AudioInTypeList></AudioAbility>",
         true,
         [](const AudioAbility& a) { EXPECT_EQ(a.getAudioInTypeList(), (std::vector<int32_t>{2, 0})); }},
    });

    // Two output types and a true flag give the missing-wrapper case something to clear.
    const auto twoOutputs = [](AudioExAbility& a) {
        a.setAudioOutTypeList({AudioOutType(), AudioOutType()});
        a.setAudioOutFlag(true);
    };
    runReadCases<AudioExAbility>({
        {"a missing wrapper empties its list", twoOutputs, "<AudioExAbility AudioInFlag=\"true\" />", true,
         [](const AudioExAbility& a) {
             // Unlike AudioAbility, the full form empties a list whose wrapper is absent.
             // AudioOutFlag resets to false because its attribute is missing.
             EXPECT_TRUE(a.getAudioInFlag());
             EXPECT_FALSE(a.getAudioOutFlag());
             EXPECT_TRUE(a.getAudioOutTypeList().empty());
         }},
        {"short-form items read as whole records with nothing set", twoOutputs,
         "<AudioExAbility><AudioInTypeList><AudioInType AudioInType=\"1\" /><AudioInType AudioInType=\"2\" />"
         "</AudioInTypeList><AudioEncodeTypeList><AudioEncodeType AudioEncodeTypeId=\"3\" "
         "AudioEncodeTypeName=\"G711A\" /></AudioEncodeTypeList></AudioExAbility>",
         true,
         [](const AudioExAbility& a) {
             // Each short-form AudioInType item still becomes a record, but its AudioInType
             // attribute matches no field, so all four fields stay at their defaults. The encode
             // item's AudioEncodeTypeName does match and is read.
             ASSERT_EQ(a.getAudioInTypeList().size(), 2u);
             for (const AudioInType& t : a.getAudioInTypeList()) {
                 EXPECT_EQ(t.getAudioInTypeId(), 0);
                 EXPECT_EQ(t.getAudioInTypeName(), "");
                 EXPECT_EQ(t.getAudioInVolMax(), 0);
                 EXPECT_EQ(t.getAudioInVolMin(), 0);
             }
             ASSERT_EQ(a.getAudioEncodeTypeList().size(), 1u);
             EXPECT_EQ(a.getAudioEncodeTypeList()[0].getAudioEncodeTypeName(), "G711A");
         }},
    });

    runReadCases<AudioInTypeAbility>({
        {"every element child is an input type, in order",
         [](AudioInTypeAbility& a) { a.setAudioInTypeList({AudioInType()}); },
         "<AudioInTypeAbility SupportFlag=\"true\"><AudioInTypeList><Mic AudioInTypeId=\"4\" />"
         "<AudioInType AudioInTypeId=\"5\" AudioInVolMax=\"10\" /></AudioInTypeList></AudioInTypeAbility>",
         true,
         [](const AudioInTypeAbility& a) {
             // Elements of any tag count: Mic becomes the first input, with id 4, ahead of the
             // AudioInType item.
             EXPECT_TRUE(a.getSupportFlag());
             ASSERT_EQ(a.getAudioInTypeList().size(), 2u);
             EXPECT_EQ(a.getAudioInTypeList()[0].getAudioInTypeId(), 4);
             EXPECT_EQ(a.getAudioInTypeList()[1].getAudioInVolMax(), 10);
         }},
        {"no wrapper empties the list", [](AudioInTypeAbility& a) { a.setAudioInTypeList({AudioInType()}); },
         "<AudioInTypeAbility />", true,
         [](const AudioInTypeAbility& a) { EXPECT_TRUE(a.getAudioInTypeList().empty()); }},
    });
    runReadCases<AudioOutTypeAbility>({
        {"a flag that is no boolean reads false", [](AudioOutTypeAbility& a) { a.setSupportFlag(true); },
         "<AudioOutTypeAbility SupportFlag=\"on\"><AudioOutTypeList><AudioOutType AudioOutTypeId=\"1\" />"
         "</AudioOutTypeList></AudioOutTypeAbility>",
         true,
         [](const AudioOutTypeAbility& a) {
             // SupportFlag="on" is not a boolean text, so it reads false and overrides the true
             // from setup.
             EXPECT_FALSE(a.getSupportFlag());
             EXPECT_EQ(a.getAudioOutTypeList().size(), 1u);
         }},
    });
    // SupportFlag comes before the wrapper, which is empty for a default record.
    runWriteCases<AudioOutTypeAbility>({
        {"flag, then the wrapper", [] { return AudioOutTypeAbility(); },
         "<AudioOutTypeAbility SupportFlag=\"false\">\n\t<AudioOutTypeList />\n</AudioOutTypeAbility>\n"},
    });

    // The short and full forms refuse each other's records.
    AudioAbility shortForm;
    shortForm.setInterPhoneFlag(true);
    Node node = newNode("AudioExAbility");
    // Writing an AudioAbility as an AudioExAbility returns false and adds nothing to the node.
    EXPECT_FALSE(virtualWrite<AudioExAbility>(shortForm, node));
    EXPECT_EQ(print(node), "<AudioExAbility />\n");
    // The read also returns false and leaves InterPhoneFlag at true, although the text says false.
    EXPECT_FALSE(virtualRead<AudioExAbility>("<AudioExAbility InterPhoneFlag=\"false\" />", shortForm));
    EXPECT_TRUE(shortForm.getInterPhoneFlag());
}

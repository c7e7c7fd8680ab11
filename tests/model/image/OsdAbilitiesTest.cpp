// On-screen display abilities and fonts: OSDAbility, OSDFontAbility (record
// lists replaced, value lists kept), OSDFormatAbility, OSDTimeFormatType,
// OSDType, VideoOSDFontType and VideoOSDFont.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "ImageTestSupport.h"
#include "OSDAbility.h"
#include "OSDFontAbility.h"
#include "OSDFormatAbility.h"
#include "OSDTimeFormatType.h"
#include "OSDType.h"
#include "RecordTestSupport.h"
#include "VideoOSDFont.h"
#include "VideoOSDFontType.h"

using namespace rt;

namespace {

// Fills all six lists with one or two entries each, including an alpha of 0 and an empty font size
// string. The writes and reads below can then show that zero and empty values survive.
OSDFontAbility fontAbility()
{
    OSDFontAbility f;
    VideoOSDFontType font;
    font.setFontID(1);
    font.setDescription("Song");
    f.setVideoOSDFontTypeList({font});
    f.setVideoOSDFontColorList({imt::rgb(255, 255, 255)});
    f.setVideoOSDFontAlphaList({0, 128});
    f.setVideoOSDFontInverseColorList({imt::rgb(0, 0, 0)});
    f.setFontSizeAbilityList({"16x16", ""});
    OSDType type;
    type.setID(2);
    type.setName("time");
    f.setOSDTypeList({type});
    return f;
}

} // namespace

// The departure in full: six wrappers, record items under their class names,
// value items carrying an attribute named like their tag.
TEST(OsdAbilities, Golden)
{
    // Record lists write each item under its class name: VideoOSDFontType, RGBColor or OSDType.
    // Value lists write each value as an element named after the list entry, carrying an attribute
    // of that same name. The empty size string is written as an empty attribute, not dropped.
    runWriteCases<OSDFontAbility>({
        {"six wrappers in order", fontAbility,
         "<OSDFontAbility>\n"
         "\t<VideoOSDFontTypeList>\n"
         "\t\t<VideoOSDFontType FontID=\"1\" Description=\"Song\" />\n"
         "\t</VideoOSDFontTypeList>\n"
         "\t<VideoOSDFontColorList>\n"
         "\t\t<RGBColor R=\"255\" G=\"255\" B=\"255\" />\n"
         "\t</VideoOSDFontColorList>\n"
         "\t<VideoOSDFontAlphaList>\n"
         "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"0\" />\n"
         "\t\t<VideoOSDFontAlpha VideoOSDFontAlpha=\"128\" />\n"
         "\t</VideoOSDFontAlphaList>\n"
         "\t<VideoOSDFontInverseColorList>\n"
         "\t\t<RGBColor R=\"0\" G=\"0\" B=\"0\" />\n"
         "\t</VideoOSDFontInverseColorList>\n"
         "\t<FontSizeAbilityList>\n"
         "\t\t<FontSizeAbility FontSizeAbility=\"16x16\" />\n"
         "\t\t<FontSizeAbility FontSizeAbility=\"\" />\n"
         "\t</FontSizeAbilityList>\n"
         "\t<OSDTypeList>\n"
         "\t\t<OSDType ID=\"2\" Name=\"time\" />\n"
         "\t</OSDTypeList>\n"
         "</OSDFontAbility>\n"},
    });
    // A default ability writes its four limits as 0. It still writes both nested abilities and all
    // seven wrappers, each self-closing.
    runWriteCases<OSDAbility>({
        {"a default ability: limits 0, every wrapper empty", [] { return OSDAbility(); },
         "<OSDAbility OSDMaxNum=\"0\" CanvasMaxNum=\"0\" OSDMaxWidth=\"0\" OSDMaxHeight=\"0\">\n"
         "\t<OSDFontAbility>\n"
         "\t\t<VideoOSDFontTypeList />\n"
         "\t\t<VideoOSDFontColorList />\n"
         "\t\t<VideoOSDFontAlphaList />\n"
         "\t\t<VideoOSDFontInverseColorList />\n"
         "\t\t<FontSizeAbilityList />\n"
         "\t\t<OSDTypeList />\n"
         "\t</OSDFontAbility>\n"
         "\t<OSDFormatAbility>\n"
         "\t\t<OSDFormatTypeList />\n"
         "\t</OSDFormatAbility>\n"
         "</OSDAbility>\n"},
    });
}

TEST(OsdAbilities, EdgeCases)
{
    // Seeds a full font ability so the cases can tell kept values from cleared ones.
    const auto withFonts = [](OSDAbility& a) { a.setOSDFontAbility(fontAbility()); };
    // A missing OSDFontAbility child leaves the seeded font ability untouched. An empty one clears
    // all six lists, record lists and value lists alike.
    runReadCases<OSDAbility>({
        {"no OSDFontAbility keeps the font ability", withFonts, "<OSDAbility OSDMaxNum=\"8\" />", true,
         [](const OSDAbility& a) {
             EXPECT_EQ(a.getOSDMaxNum(), 8);
             EXPECT_EQ(a.getOSDFontAbility().getVideoOSDFontAlphaList(), (std::vector<int32_t>{0, 128}));
             EXPECT_EQ(a.getOSDFontAbility().getOSDTypeList().size(), 1u);
         }},
        {"an empty OSDFontAbility empties all six lists", withFonts, "<OSDAbility><OSDFontAbility /></OSDAbility>",
         true,
         [](const OSDAbility& a) {
             const OSDFontAbility& f = a.getOSDFontAbility();
             EXPECT_TRUE(f.getVideoOSDFontTypeList().empty());
             EXPECT_TRUE(f.getVideoOSDFontColorList().empty());
             EXPECT_TRUE(f.getVideoOSDFontAlphaList().empty());
             EXPECT_TRUE(f.getVideoOSDFontInverseColorList().empty());
             EXPECT_TRUE(f.getFontSizeAbilityList().empty());
             EXPECT_TRUE(f.getOSDTypeList().empty());
         }},
    });

    // Replaces the whole font ability with the filled one before each case.
    const auto held = [](OSDFontAbility& f) { f = fontAbility(); };
    // When absent, the record lists (types, colours, OSD types) are emptied, but the alpha and
    // size value lists keep their values. A value list is also kept when its wrapper has no
    // children, or only children of other tags. It is cleared as soon as one child of the right
    // tag appears, even one without the attribute.
    runReadCases<OSDFontAbility>({
        {"a missing record list empties it, a missing value list is kept", held, "<OSDFontAbility />", true,
         [](const OSDFontAbility& f) {
             EXPECT_TRUE(f.getVideoOSDFontTypeList().empty());
             EXPECT_TRUE(f.getVideoOSDFontColorList().empty());
             EXPECT_TRUE(f.getOSDTypeList().empty());
             EXPECT_EQ(f.getVideoOSDFontAlphaList(), (std::vector<int32_t>{0, 128}));
             EXPECT_EQ(f.getFontSizeAbilityList(), (std::vector<std::string>{"16x16", ""}));
         }},
        {"a wrapper without children keeps the alphas", held,
         "<OSDFontAbility><VideoOSDFontAlphaList /></OSDFontAbility>", true,
         [](const OSDFontAbility& f) {
             EXPECT_EQ(f.getVideoOSDFontAlphaList(), (std::vector<int32_t>{0, 128}));
         }},
        {"items of other tags only: kept", held,
         "<OSDFontAbility><VideoOSDFontAlphaList><Alpha VideoOSDFontAlpha=\"5\" /></VideoOSDFontAlphaList>"
         "</OSDFontAbility>",
         true,
         [](const OSDFontAbility& f) {
             EXPECT_EQ(f.getVideoOSDFontAlphaList(), (std::vector<int32_t>{0, 128}));
         }},
        {"one item without its attribute empties the alphas", held,
         "<OSDFontAbility><VideoOSDFontAlphaList><VideoOSDFontAlpha /></VideoOSDFontAlphaList></OSDFontAbility>",
         true, [](const OSDFontAbility& f) { EXPECT_TRUE(f.getVideoOSDFontAlphaList().empty()); }},
        {"items without the attribute skipped, other tags ignored, text reads as its number", held,
         "<OSDFontAbility><VideoOSDFontAlphaList><VideoOSDFontAlpha VideoOSDFontAlpha=\"10\" />"
         "<VideoOSDFontAlpha /><VideoOSDFontAlpha VideoOSDFontAlpha=\"30\" /><X VideoOSDFontAlpha=\"40\" />"
         "<VideoOSDFontAlpha VideoOSDFontAlpha=\"half\" /></VideoOSDFontAlphaList>"
         "<FontSizeAbilityList><FontSizeAbility FontSizeAbility=\"\" /><FontSizeAbility />"
         "<FontSizeAbility FontSizeAbility=\"8x8\" /></FontSizeAbilityList></OSDFontAbility>",
         true,
         [](const OSDFontAbility& f) {
             // Trace of the mixed case. Alphas 10 and 30 are read, the bare item and the X element
             // are skipped, and "half" reads as 0, giving {10, 30, 0}. For sizes, the empty string
             // is kept and the bare item is skipped.
             EXPECT_EQ(f.getVideoOSDFontAlphaList(), (std::vector<int32_t>{10, 30, 0}));
             EXPECT_EQ(f.getFontSizeAbilityList(), (std::vector<std::string>{"", "8x8"}));
         }},
        {"any element child of a colour list is a colour", held,
         "<OSDFontAbility><VideoOSDFontColorList><Colour R=\"1\" /><RGBColor G=\"2\" /></VideoOSDFontColorList>"
         "</OSDFontAbility>",
         true,
         [](const OSDFontAbility& f) {
             // Both the Colour and RGBColor children are read as colours, so the tag of a colour
             // item is not checked.
             ASSERT_EQ(f.getVideoOSDFontColorList().size(), 2u);
             EXPECT_EQ(f.getVideoOSDFontColorList()[0].getR(), 1);
             EXPECT_EQ(f.getVideoOSDFontColorList()[1].getG(), 2);
         }},
    });

    // Seeds one format so an empty result shows that the list was cleared.
    const auto oneFormat = [](OSDFormatAbility& a) { a.setOSDFormatTypeList({OSDTimeFormatType()}); };
    // The list is found only under an OSDFormatTypeList wrapper. A wrapper named
    // OSDTimeFormatTypeList counts as absent, and the list is emptied. Under the right wrapper,
    // items are read in order, and each keeps the attributes it carries.
    runReadCases<OSDFormatAbility>({
        {"the list travels under OSDFormatTypeList only", oneFormat,
         "<OSDFormatAbility><OSDTimeFormatTypeList><OSDTimeFormatType FormatId=\"1\" /></OSDTimeFormatTypeList>"
         "</OSDFormatAbility>",
         true, [](const OSDFormatAbility& a) { EXPECT_TRUE(a.getOSDFormatTypeList().empty()); }},
        {"its items", oneFormat,
         "<OSDFormatAbility><OSDFormatTypeList><OSDTimeFormatType FormatId=\"1\" Description=\"YYYY-MM-DD\" />"
         "<OSDTimeFormatType FormatId=\"2\" /></OSDFormatTypeList></OSDFormatAbility>",
         true,
         [](const OSDFormatAbility& a) {
             ASSERT_EQ(a.getOSDFormatTypeList().size(), 2u);
             EXPECT_EQ(a.getOSDFormatTypeList()[0].getDescription(), "YYYY-MM-DD");
             EXPECT_EQ(a.getOSDFormatTypeList()[1].getFormatId(), 2);
         }},
    });

    // Negative and large colour values pass through unchanged: Red1 is 300 and Alpha is -5.
    // InverseFlag "1" reads false, and a missing flag also reads false, replacing the seeded true.
    runReadCases<VideoOSDFont>({
        {"only true and false are flags; colour values unchecked", [](VideoOSDFont& f) { f.setInverseFlag(true); },
         "<VideoOSDFont FontID=\"2\" Red1=\"300\" Alpha=\"-5\" InverseFlag=\"1\" />", true,
         [](const VideoOSDFont& f) {
             EXPECT_EQ(f.getFontID(), 2);
             EXPECT_EQ(f.getRed1(), 300);
             EXPECT_EQ(f.getAlpha(), -5);
             EXPECT_FALSE(f.getInverseFlag());
         }},
        {"a missing flag reads false", [](VideoOSDFont& f) { f.setInverseFlag(true); }, "<VideoOSDFont />", true,
         [](const VideoOSDFont& f) { EXPECT_FALSE(f.getInverseFlag()); }},
    });
    // Attributes are written in a fixed order: ids, the first colour with Alpha, the second colour
    // with Alpha1, then InverseFlag. Values of 300 and -5 are written as they stand.
    runWriteCases<VideoOSDFont>({
        {"two colours, then the flag",
         [] {
             VideoOSDFont f;
             f.setRed1(300);
             f.setAlpha(-5);
             f.setInverseFlag(true);
             return f;
         },
         "<VideoOSDFont CameraID=\"0\" StreamID=\"0\" FontID=\"0\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"-5\" "
         "Red1=\"300\" Green1=\"0\" Blue1=\"0\" Alpha1=\"0\" InverseFlag=\"true\" />\n"},
    });

    // A list container of OSD types; a foreign record.
    DomainVectorContainer<OSDType> types;
    // Two default OSD types, the second renamed, write as two OSDType children in order. The
    // defaults are written out in full.
    types.domainList().resize(2);
    types.domainList()[1].setName("date");
    Node list = newNode("OSDTypeList");
    ASSERT_TRUE(virtualWrite<OSDType>(types, list));
    EXPECT_EQ(print(list),
              "<OSDTypeList>\n\t<OSDType ID=\"0\" Name=\"\" />\n\t<OSDType ID=\"0\" Name=\"date\" />\n</OSDTypeList>\n");

    // A VideoOSDFontType handed to the OSDType helpers is refused in both directions. The node
    // stays bare, and FontID stays 3 although the input carries a FontID attribute.
    VideoOSDFontType font;
    font.setFontID(3);
    Node node = newNode("OSDType");
    EXPECT_FALSE(virtualWrite<OSDType>(font, node));
    EXPECT_EQ(print(node), "<OSDType />\n");
    EXPECT_FALSE(virtualRead<OSDType>("<OSDType ID=\"1\" FontID=\"1\" />", font));
    EXPECT_EQ(font.getFontID(), 3);
}

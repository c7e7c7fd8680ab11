// Privacy masks: BlindAreaParam, BlindAreaInfo (travelling as
// "BlindAreaInfoV2", its list items as "BlindAreaInfo"), BlindAbility,
// BlindTypeAbility, BlindAbilityConfigure and MosaicParam.

#include <gtest/gtest.h>

#include <memory>

#include "BlindAbility.h"
#include "BlindAbilityConfigure.h"
#include "BlindAreaInfo.h"
#include "BlindAreaParam.h"
#include "BlindTypeAbility.h"
#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "DomainXmlFactory.h"
#include "MosaicParam.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// One default BlindAreaInfo's children.
const std::string kMaskChildren =
    "<BlindAreaParam ChannelId=\"0\" AreaId=\"0\" EnableFlag=\"false\" AreaName=\"\" MirrorValue=\"0\" "
    "Type=\"1\">\n"
    "\t<Color Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\" />\n"
    "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
    "</BlindAreaParam>\n"
    "<PTZPointParam PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" "
    "DayFocusValue=\"0\" NightFocusValue=\"0\" PTZID=\"0\" />\n";

} // namespace

// Checks the privacy-mask records against exact XML text. The expected single and list output
// reuses kMaskChildren at one and two levels of indentation, so a change to a default mask's
// children needs only one edit. Reading the list through DomainFactory and DomainXmlFactory
// accepts items tagged either BlindAreaInfoV2 or BlindAreaInfo. The edge cases show defaults that
// start away from 0 (BlindType -1, BlindStreamID 1 and mask Type 1), what a read does when an
// attribute or child is missing, and that the coders refuse a record of another class.
TEST(PrivacyMasks, Golden)
{
    const BlindAreaInfo single;
    EXPECT_EQ(registryEncode(single), "<BlindAreaInfoV2>\n" + indentedLines(kMaskChildren, 1) + "</BlindAreaInfoV2>\n");

    DomainVectorContainer<BlindAreaInfo> list;
    list.domainList().resize(2);
    const std::string listText = "<BlindAreaInfoV2List>\n"
                                 "\t<BlindAreaInfo>\n" + indentedLines(kMaskChildren, 2) + "\t</BlindAreaInfo>\n"
                                 "\t<BlindAreaInfo>\n" + indentedLines(kMaskChildren, 2) + "\t</BlindAreaInfo>\n"
                                 "</BlindAreaInfoV2List>\n";
    EXPECT_EQ(registryEncode(list), listText);

    // Items under either tag read back.
    std::unique_ptr<BaseDomain> made(DomainFactory::createDomain("BlindAreaInfoV2List"));
    ASSERT_NE(made, nullptr);
    Node node = element("<BlindAreaInfoV2List><BlindAreaInfoV2><PTZPointParam PTZID=\"1\" /></BlindAreaInfoV2>"
                        "<BlindAreaInfo><PTZPointParam PTZID=\"2\" /></BlindAreaInfo></BlindAreaInfoV2List>");
    std::string name;
    ASSERT_TRUE(DomainXmlFactory::parseDomainXmlNode(node, name, made.get()));
    const auto& items = static_cast<DomainVectorContainer<BlindAreaInfo>&>(*made).domainList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].getPTZPointParam().getPTZID(), 1);
    EXPECT_EQ(items[1].getPTZPointParam().getPTZID(), 2);
}

TEST(PrivacyMasks, EdgeCases)
{
    // A fresh BlindTypeAbility prints BlindType -1 together with an empty RGBColorList wrapper.
    runWriteCases<BlindTypeAbility>({
        {"BlindType starts at -1", [] { return BlindTypeAbility(); },
         "<BlindTypeAbility BlindType=\"-1\">\n\t<RGBColorList />\n</BlindTypeAbility>\n"},
    });
    // Only BlindStreamID starts at 1; the other three limits print 0, followed by an empty
    // BlindTypeAbilityList wrapper.
    runWriteCases<BlindAbility>({
        {"BlindStreamID starts at 1", [] { return BlindAbility(); },
         "<BlindAbility BlindStreamID=\"1\" MaxBlindAreaNum=\"0\" BlindAreaRate=\"0\" BlindDeviceType=\"0\">\n"
         "\t<BlindTypeAbilityList />\n</BlindAbility>\n"},
    });

    // This seeds Red 200 and Type 3, so the cases can tell a kept colour from a reset one.
    const auto coloured = [](BlindAreaParam& b) {
        ColorParam c;
        c.setRed(200);
        b.setColor(c);
        b.setType(3);
    };
    runReadCases<BlindAreaParam>({
        {"a missing Type reads 0; a missing Color keeps the colour", coloured,
         "<BlindAreaParam AreaName=\"door\"><AreaParam Width=\"40\" /></BlindAreaParam>", true,
         [](const BlindAreaParam& b) {
             // A missing Type reads 0, not the default 1 a new mask starts with. The missing Color
             // child leaves the seeded Red 200, and the AreaParam child that is present is read.
             EXPECT_EQ(b.getType(), 0);
             EXPECT_EQ(b.getColor().getRed(), 200);
             EXPECT_EQ(b.getAreaParam().getWidth(), 40);
             EXPECT_EQ(b.getAreaName(), "door");
         }},
        {"a child tagged ColorParam is not the colour", coloured,
         "<BlindAreaParam Type=\"2\"><ColorParam Red=\"1\" /><Color Green=\"5\" /></BlindAreaParam>", true,
         [](const BlindAreaParam& b) {
             // The colour is read only from a child tagged Color, so the ColorParam child is
             // ignored. Reading Color resets Red from 200 to 0 and takes Green 5.
             EXPECT_EQ(b.getType(), 2);
             EXPECT_EQ(b.getColor().getRed(), 0);
             EXPECT_EQ(b.getColor().getGreen(), 5);
         }},
    });

    // This seeds type 2 and three colours, so a read of the bare element shows what is cleared.
    const auto threeColours = [](BlindTypeAbility& t) {
        t.setBlindType(2);
        t.setRGBColorList({RGBColor(), RGBColor(), RGBColor()});
    };
    runReadCases<BlindTypeAbility>({
        {"no BlindType reads 0, no RGBColorList empties the colours", threeColours, "<BlindTypeAbility />", true,
         [](const BlindTypeAbility& t) {
             // A missing BlindType reads 0 here, not the -1 a new record starts with.
             EXPECT_EQ(t.getBlindType(), 0);
             EXPECT_TRUE(t.getRGBColorList().empty());
         }},
    });

    const auto typed = [](BlindAbility& a) {
        a.setBlindStreamID(5);
        a.setBlindTypeAbilityList({BlindTypeAbility()});
    };
    runReadCases<BlindAbility>({
        {"no BlindStreamID reads 1; no BlindTypeAbilityList empties the list", typed, "<BlindAbility />", true,
         [](const BlindAbility& a) {
             // A missing BlindStreamID falls back to 1 rather than 0, unlike BlindType and Type.
             // An explicit 0 or a non-numeric value such as "main" still gives 0.
             EXPECT_EQ(a.getBlindStreamID(), 1);
             EXPECT_TRUE(a.getBlindTypeAbilityList().empty());
         }},
        {"BlindStreamID 0 reads 0; an empty wrapper empties the list", typed,
         "<BlindAbility BlindStreamID=\"0\"><BlindTypeAbilityList /></BlindAbility>", true,
         [](const BlindAbility& a) {
             EXPECT_EQ(a.getBlindStreamID(), 0);
             EXPECT_TRUE(a.getBlindTypeAbilityList().empty());
         }},
        {"a BlindStreamID that is no number reads 0", typed, "<BlindAbility BlindStreamID=\"main\" />", true,
         [](const BlindAbility& a) { EXPECT_EQ(a.getBlindStreamID(), 0); }},
        {"nested mask types with their colours", typed,
         "<BlindAbility BlindStreamID=\"2\" MaxBlindAreaNum=\"4\"><BlindTypeAbilityList>"
         "<BlindTypeAbility BlindType=\"1\"><RGBColorList><RGBColor R=\"9\" /></RGBColorList></BlindTypeAbility>"
         "</BlindTypeAbilityList></BlindAbility>",
         true,
         [](const BlindAbility& a) {
             // Nested lists are read level by level: the one mask type carries its own colour
             // list, whose first colour has R 9.
             EXPECT_EQ(a.getMaxBlindAreaNum(), 4);
             ASSERT_EQ(a.getBlindTypeAbilityList().size(), 1u);
             EXPECT_EQ(a.getBlindTypeAbilityList()[0].getBlindType(), 1);
             EXPECT_EQ(a.getBlindTypeAbilityList()[0].getRGBColorList().at(0).getR(), 9);
         }},
    });

    // This seeds zoom 12, so the case can show whether an absent PTZPointParam child clears the
    // position.
    const auto positioned = [](BlindAreaInfo& i) {
        PTZPointParam p;
        p.setZoomValue(12);
        i.setPTZPointParam(p);
    };
    runReadCases<BlindAreaInfo>({
        {"no PTZPointParam keeps the position; the mask is read", positioned,
         "<BlindAreaInfoV2><BlindAreaParam AreaId=\"3\" /></BlindAreaInfoV2>", true,
         [](const BlindAreaInfo& i) {
             // The absent PTZPointParam keeps the seeded zoom 12. The BlindAreaParam child is
             // read, and its missing Type gives 0.
             EXPECT_EQ(i.getPTZPointParam().getZoomValue(), 12);
             EXPECT_EQ(i.getBlindAreaParam().getAreaId(), 3);
             EXPECT_EQ(i.getBlindAreaParam().getType(), 0);
         }},
    });

    runReadCases<MosaicParam>({
        {"Width without Height", [](MosaicParam& m) { m.setHeight(9); }, "<MosaicParam Width=\"16\" />", true,
         [](const MosaicParam& m) {
             // The seeded Height of 9 is reset to 0 because the snippet has only Width.
             EXPECT_EQ(m.getWidth(), 16);
             EXPECT_EQ(m.getHeight(), 0);
         }},
    });
    runWriteCases<BlindAbilityConfigure>({
        {"four limits",
         [] {
             BlindAbilityConfigure c;
             // The four limits print in a fixed order, with the unset width and height as 0.
             c.setMaxBlindAreaNum(4);
             c.setBlindType(2);
             return c;
         },
         "<BlindAbilityConfigure MaxBlindAreaNum=\"4\" BlindWidth=\"0\" BlindHeight=\"0\" BlindType=\"2\" />\n"},
    });

    // Copies keep the defaults that differ from 0 and the type ids.
    BlindAreaInfo info;
    const BlindAreaInfo copy(info);
    EXPECT_EQ(copy.getDomainType(), 52);
    EXPECT_EQ(copy.getBlindAreaParam().getType(), 1);
    EXPECT_EQ(copy.getPTZPointParam().getDomainType(), 247);

    // A foreign record.
    BlindAbilityConfigure limits;
    limits.setBlindWidth(3);
    Node node = newNode("BlindAbility");
    // The BlindAbility coder refuses a BlindAbilityConfigure both ways. The node stays bare, and
    // BlindWidth keeps 3 although the text names 7.
    EXPECT_FALSE(virtualWrite<BlindAbility>(limits, node));
    EXPECT_EQ(print(node), "<BlindAbility />\n");
    EXPECT_FALSE(virtualRead<BlindAbility>("<BlindAbility BlindWidth=\"7\" />", limits));
    EXPECT_EQ(limits.getBlindWidth(), 3);
}

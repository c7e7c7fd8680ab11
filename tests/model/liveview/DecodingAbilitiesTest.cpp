// Layout and decoding abilities, and the web ability that travels only inside
// the recorder's device ability.

#include <gtest/gtest.h>

#include "DecodingAbility.h"
#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "LayoutAbility.h"
#include "LayoutDecodingAbility.h"
#include "LayoutModel.h"
#include "RecordTestSupport.h"
#include "SubWinDecodingAbility.h"
#include "WebAbility.h"

using namespace rt;

namespace {
// Builds a layout ability with one model per (model id, picture count) pair, kept in the given
// order.
LayoutAbility layouts(std::vector<std::pair<int32_t, int32_t>> models)
{
    std::vector<LayoutModel> list;
    for (const auto& [id, pictures] : models) {
        LayoutModel m;
        m.setModelId(id);
        m.setPicNumber(pictures);
        list.push_back(m);
    }
    LayoutAbility a;
    a.setLayoutModelList(list);
    return a;
}

// Builds a resolution from its height, width and name, in that argument order.
VideoResolution resolution(int32_t height, int32_t width, const char* name)
{
    VideoResolution r;
    r.setVideoHeight(height);
    r.setVideoWidth(width);
    r.setResolutionName(name);
    return r;
}
} // namespace

TEST(DecodingAbilities, EdgeCases)
{
    // Each case builds a record and gives the exact text it must print as, tabs and attribute
    // order included.
    runWriteCases<WebAbility>({
        {"the layouts as a child, the counts as attributes",
         [] {
             WebAbility w;
             w.setLayoutAbility(layouts({{1, 4}}));
             w.setMaxPlaybackChannelNum(16);
             w.setMaxLoginNum(10);
             return w;
         },
         "<WebAbility MaxPlaybackChannelNum=\"16\" MaxLoginNum=\"10\">\n"
         "\t<LayoutAbility>\n"
         "\t\t<LayoutModelList>\n"
         "\t\t\t<LayoutModel ModelId=\"1\" PicNumber=\"4\" />\n"
         "\t\t</LayoutModelList>\n"
         "\t</LayoutAbility>\n"
         "</WebAbility>\n"},
    });
    // Each sub-window becomes one SubWin element carrying its number in an attribute of the same
    // name. The second case shows that a default record still writes a zeroed resolution and an
    // empty SubWinList.
    runWriteCases<SubWinDecodingAbility>({
        {"sub-windows 1 and 2 after the resolution",
         [] {
             SubWinDecodingAbility s;
             s.setMaxVideoResolution(resolution(1080, 1920, "1080P"));
             s.setSubWinList({1, 2});
             return s;
         },
         "<SubWinDecodingAbility>\n"
         "\t<MaxVideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n"
         "\t<SubWinList>\n"
         "\t\t<SubWin SubWin=\"1\" />\n"
         "\t\t<SubWin SubWin=\"2\" />\n"
         "\t</SubWinList>\n"
         "</SubWinDecodingAbility>\n"},
        {"no sub-windows: an empty SubWinList, still a resolution", [] { return SubWinDecodingAbility(); },
         "<SubWinDecodingAbility>\n"
         "\t<MaxVideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />\n"
         "\t<SubWinList />\n"
         "</SubWinDecodingAbility>\n"},
    });

    // The setup fills both fields, so the two 0s show that missing attributes reset.
    runReadCases<LayoutModel>({
        {"no attributes: 0 and 0",
         [](LayoutModel& m) {
             m.setModelId(3);
             m.setPicNumber(9);
         },
         "<LayoutModel />", true,
         [](const LayoutModel& m) {
             EXPECT_EQ(m.getModelId(), 0);
             EXPECT_EQ(m.getPicNumber(), 0);
         }},
    });
    // A missing LayoutModelList clears the old model. A present one replaces all three old models
    // with the single one it holds, whatever that child's tag.
    runReadCases<LayoutAbility>({
        {"no LayoutModelList: no models", [](LayoutAbility& a) { a = layouts({{1, 1}}); }, "<LayoutAbility />",
         true, [](const LayoutAbility& a) { EXPECT_TRUE(a.getLayoutModelList().empty()); }},
        {"models of any tag replace the old ones", [](LayoutAbility& a) { a = layouts({{1, 1}, {2, 4}, {3, 9}}); },
         "<LayoutAbility><LayoutModelList><M ModelId=\"7\" PicNumber=\"16\" /></LayoutModelList></LayoutAbility>",
         true,
         [](const LayoutAbility& a) {
             ASSERT_EQ(a.getLayoutModelList().size(), 1u);
             EXPECT_EQ(a.getLayoutModelList()[0].getPicNumber(), 16);
         }},
    });

    // Every case starts from a D1 resolution and sub-windows 8 and 9, so each one shows what a
    // read keeps and what it replaces.
    const auto holdsSubWin = [](SubWinDecodingAbility& s) {
        s.setMaxVideoResolution(resolution(576, 704, "D1"));
        s.setSubWinList({8, 9});
    };
    runReadCases<SubWinDecodingAbility>({
        {"values 3, x and none: 3 and 0", holdsSubWin,
         "<SubWinDecodingAbility><SubWinList><SubWin SubWin=\"3\" /><SubWin SubWin=\"x\" /><SubWin />"
         "<Other SubWin=\"5\" /></SubWinList></SubWinDecodingAbility>",
         true,
         [](const SubWinDecodingAbility& s) {
             // Four children give only two values, and the 5 on the Other child is not among them,
             // so in this list the child's tag matters. The resolution is absent, and D1 is kept.
             EXPECT_EQ(s.getSubWinList(), (std::vector<int32_t>{3, 0}));
             EXPECT_EQ(s.getMaxVideoResolution().getResolutionName(), "D1");
         }},
        {"an empty SubWinList keeps the numbers", holdsSubWin,
         "<SubWinDecodingAbility><MaxVideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" />"
         "<SubWinList /></SubWinDecodingAbility>",
         true,
         [](const SubWinDecodingAbility& s) {
             // An empty SubWinList leaves 8 and 9 in place, unlike the layout lists above that an
             // empty read clears. The present resolution still replaces D1 with zeros.
             EXPECT_EQ(s.getSubWinList(), (std::vector<int32_t>{8, 9}));
             EXPECT_EQ(s.getMaxVideoResolution().getVideoWidth(), 0);
         }},
        {"no SubWinList and no resolution: both kept", holdsSubWin, "<SubWinDecodingAbility />", true,
         [](const SubWinDecodingAbility& s) {
             // With neither child present, the read changes nothing in the sub-window record.
             EXPECT_EQ(s.getSubWinList(), (std::vector<int32_t>{8, 9}));
             EXPECT_EQ(s.getMaxVideoResolution().getVideoHeight(), 576);
         }},
    });
    runReadCases<LayoutDecodingAbility>({
        {"LayoutModeId is not LayoutModeID",
         [](LayoutDecodingAbility& a) {
             a.setLayoutModeID(4);
             a.setSubWinDecodingAbilityList(std::vector<SubWinDecodingAbility>(2));
         },
         "<LayoutDecodingAbility LayoutModeId=\"6\"><SubWinDecodingAbilityList><S><SubWinList>"
         "<SubWin SubWin=\"1\" /></SubWinList></S></SubWinDecodingAbilityList></LayoutDecodingAbility>",
         true,
         [](const LayoutDecodingAbility& a) {
             // LayoutModeId does not match LayoutModeID, so the mode resets from 4 to 0. The two
             // old sub-window records are replaced by the one read from the child tagged S.
             EXPECT_EQ(a.getLayoutModeID(), 0);
             ASSERT_EQ(a.getSubWinDecodingAbilityList().size(), 1u);
             EXPECT_EQ(a.getSubWinDecodingAbilityList()[0].getSubWinList(), std::vector<int32_t>{1});
         }},
    });
    // A missing LayoutDecodingAbilityList clears the three layout modes set by the setup.
    runReadCases<DecodingAbility>({
        {"no list: no layout modes",
         [](DecodingAbility& d) { d.setLayoutDecodingAbilityList(std::vector<LayoutDecodingAbility>(3)); },
         "<DecodingAbility />", true,
         [](const DecodingAbility& d) { EXPECT_TRUE(d.getLayoutDecodingAbilityList().empty()); }},
    });

    // Every case starts from two layouts and a login limit of 3.
    const auto holdsWeb = [](WebAbility& w) {
        w.setLayoutAbility(layouts({{1, 4}, {2, 9}}));
        w.setMaxLoginNum(3);
    };
    runReadCases<WebAbility>({
        {"no LayoutAbility child keeps the layouts, the counts are read", holdsWeb,
         "<WebAbility MaxPlaybackChannelNum=\"8\" />", true,
         [](const WebAbility& w) {
             // The missing child keeps both layouts, while the missing MaxLoginNum attribute
             // resets 3 to 0. A missing child and a missing attribute are handled differently.
             EXPECT_EQ(w.getLayoutAbility().getLayoutModelList().size(), 2u);
             EXPECT_EQ(w.getMaxPlaybackChannelNum(), 8);
             EXPECT_EQ(w.getMaxLoginNum(), 0);
         }},
        {"an empty LayoutAbility child empties them", holdsWeb,
         "<WebAbility MaxPlaybackChannelNum=\"8\" MaxLoginNum=\"2\"><LayoutAbility /></WebAbility>", true,
         [](const WebAbility& w) {
             // A present but empty LayoutAbility child clears the models, and the nested record
             // keeps its type number, 159.
             EXPECT_TRUE(w.getLayoutAbility().getLayoutModelList().empty());
             EXPECT_EQ(w.getLayoutAbility().getDomainType(), 159);
             EXPECT_EQ(w.getMaxLoginNum(), 2);
         }},
    });
}

TEST(DecodingAbilities, WebAbilityTravelsOnlyInsideItsHolder)
{
    // No factory builds a WebAbility by its name, by its list name or by the number 5013, and 5013
    // maps to no name. The record is therefore reached only through its holder.
    EXPECT_EQ(DomainFactory::createDomain("WebAbility"), nullptr);
    EXPECT_EQ(DomainFactory::createDomain("WebAbilityList"), nullptr);
    EXPECT_EQ(DomainXmlFactory::createDomainXml(5013), nullptr);
    std::string name;
    EXPECT_FALSE(getDomainName(5013, name));

    // Its own list form, as a holder would call it.
    std::vector<WebAbility> two(2);
    two[1].setMaxLoginNum(5);
    two[1].setLayoutAbility(layouts({{3, 9}}));
    Node list = newNode("WebAbilityList");
    ASSERT_TRUE(WebAbilityXml().createList(two, list));
    std::vector<WebAbility> back;
    ASSERT_TRUE(WebAbilityXml().parseList(list, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].getMaxLoginNum(), 5);
    EXPECT_EQ(back[1].getLayoutAbility().getLayoutModelList()[0].getPicNumber(), 9);
    // writtenList over the records read back must print the same text as the node built by
    // createList.
    EXPECT_EQ(writtenList(back, "WebAbilityList"), print(list));
}

TEST(DecodingAbilities, TypeTestAndCopies)
{
    Node node = newNode("X");
    // A LayoutModel write given a LayoutAbility fails on the type check and leaves X with no
    // attributes or children.
    EXPECT_FALSE(virtualWrite<LayoutModel>(LayoutAbility(), node));
    EXPECT_EQ(print(node), "<X />\n");
    LayoutAbility wrong;
    // Reading with the LayoutModel mapper into a LayoutAbility target fails for the same reason.
    EXPECT_FALSE(virtualRead<LayoutModel>("<LayoutModel ModelId=\"1\" />", wrong));

    DecodingAbility d;
    LayoutDecodingAbility mode;
    mode.setLayoutModeID(2);
    SubWinDecodingAbility sub;
    sub.setSubWinList({1, 2, 3});
    mode.setSubWinDecodingAbilityList({sub});
    d.setLayoutDecodingAbilityList({mode});
    // The original's list is emptied only after the copy is made. The three sub-windows still in
    // the copy show that nested lists are copied, not shared.
    DecodingAbility copy(d);
    d.setLayoutDecodingAbilityList({});
    ASSERT_EQ(copy.getLayoutDecodingAbilityList().size(), 1u);
    EXPECT_EQ(copy.getLayoutDecodingAbilityList()[0].getSubWinDecodingAbilityList()[0].getSubWinList().size(), 3u);
    // The copy keeps the DecodingAbility type number, 94.
    EXPECT_EQ(copy.getDomainType(), 94);
}

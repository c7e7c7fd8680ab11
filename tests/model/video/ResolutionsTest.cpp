// Resolutions and video systems: VideoSystem, VideoSystemParam,
// CameraVideoSystem, Resolution, VideoResolution, SourceResolution,
// SourceResolutionAbility, VideoResolutionAbilityParamItem,
// VideoResolutionAbilityParam and VideoResolutionAbilityConfig.

#include <gtest/gtest.h>

#include <vector>

#include "CameraVideoSystem.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"
#include "Resolution.h"
#include "SourceResolution.h"
#include "SourceResolutionAbility.h"
#include "VideoResolution.h"
#include "VideoResolutionAbilityConfig.h"
#include "VideoResolutionAbilityParam.h"
#include "VideoResolutionAbilityParamItem.h"
#include "VideoSystem.h"
#include "VideoSystemParam.h"

using namespace rt;

namespace {

// Always id 1 and name "PAL", with only the frequencies varying. Checks can therefore rely on that
// name.
VideoSystem resolutionsSystem(std::vector<int> frequencies)
{
    VideoSystem s;
    s.setVideoSystemId(1);
    s.setVideoSystemName("PAL");
    s.setVideoFrequencyList(frequencies);
    return s;
}

} // namespace

TEST(Resolutions, EdgeCases)
{
    // VideoHeight is written before VideoWidth whatever order the setters ran in.
    runWriteCases<VideoResolution>({
        {"height first",
         [] {
             VideoResolution r;
             r.setVideoHeight(1080);
             r.setVideoWidth(1920);
             r.setResolutionName("1080P");
             return r;
         },
         "<VideoResolution VideoHeight=\"1080\" VideoWidth=\"1920\" ResolutionName=\"1080P\" />\n"},
    });
    // Missing attributes reset to 0 or empty, so the preset width 5 and name "D1" do not survive.
    runReadCases<VideoResolution>({
        {"missing attributes reset", [](VideoResolution& r) { r.setVideoWidth(5); },
         "<VideoResolution VideoHeight=\"576\" />", true,
         [](const VideoResolution& r) {
             EXPECT_EQ(r.getVideoHeight(), 576);
             EXPECT_EQ(r.getVideoWidth(), 0);
         }},
        {"no attributes at all", [](VideoResolution& r) { r.setResolutionName("D1"); }, "<VideoResolution />", true,
         [](const VideoResolution& r) {
             EXPECT_EQ(r.getVideoHeight(), 0);
             EXPECT_EQ(r.getVideoWidth(), 0);
             EXPECT_EQ(r.getResolutionName(), "");
         }},
    });

    // Each frequency becomes its own VideoFrequency element holding an attribute of the same name.
    // An empty list prints a self-closing wrapper.
    runWriteCases<VideoSystem>({
        {"one element per frequency, in order", [] { return resolutionsSystem({50, 60}); },
         "<VideoSystem VideoSystemId=\"1\" VideoSystemName=\"PAL\">\n\t<VideoFrequencyList>\n"
         "\t\t<VideoFrequency VideoFrequency=\"50\" />\n\t\t<VideoFrequency VideoFrequency=\"60\" />\n"
         "\t</VideoFrequencyList>\n</VideoSystem>\n"},
        {"no frequencies: an empty wrapper", [] { return resolutionsSystem({}); },
         "<VideoSystem VideoSystemId=\"1\" VideoSystemName=\"PAL\">\n\t<VideoFrequencyList />\n</VideoSystem>\n"},
    });
    // Presets {25, 30}. keepsFrequencies then expects the id and name reset but the list
    // unchanged.
    const auto holdsFrequencies = [](VideoSystem& s) { s = resolutionsSystem({25, 30}); };
    const auto keepsFrequencies = [](const VideoSystem& s) {
        EXPECT_EQ(s.getVideoSystemId(), 0);
        EXPECT_EQ(s.getVideoSystemName(), "");
        EXPECT_EQ(s.getVideoFrequencyList(), (std::vector<int>{25, 30}));
    };
    // Unlike the other lists in these tests, the frequencies survive a missing wrapper and a
    // wrapper with no VideoFrequency child. A wrapper holding any VideoFrequency child replaces
    // the list with the values of those children that carry the attribute: 50 and 60 in the third
    // case, and nothing in the fourth.
    runReadCases<VideoSystem>({
        {"no wrapper: the frequencies are kept", holdsFrequencies, "<VideoSystem />", true, keepsFrequencies},
        {"a wrapper without frequency items: kept", holdsFrequencies,
         "<VideoSystem><VideoFrequencyList><Other VideoFrequency=\"5\" /></VideoFrequencyList></VideoSystem>", true,
         keepsFrequencies},
        {"items without the attribute and other tags are passed over", holdsFrequencies,
         "<VideoSystem VideoSystemId=\"2\"><VideoFrequencyList><VideoFrequency VideoFrequency=\"50\" />"
         "<VideoFrequency Value=\"55\" /><Other VideoFrequency=\"1\" /><VideoFrequency VideoFrequency=\"60\" />"
         "</VideoFrequencyList></VideoSystem>",
         true,
         [](const VideoSystem& s) {
             EXPECT_EQ(s.getVideoSystemId(), 2);
             EXPECT_EQ(s.getVideoFrequencyList(), (std::vector<int>{50, 60}));
         }},
        {"items that all lack the attribute empty the list", holdsFrequencies,
         "<VideoSystem><VideoFrequencyList><VideoFrequency /></VideoFrequencyList></VideoSystem>", true,
         [](const VideoSystem& s) { EXPECT_TRUE(s.getVideoFrequencyList().empty()); }},
    });

    // Presets a 704 by 576 resolution and a PAL system with frequency 50.
    const auto holdsSource = [](SourceResolution& s) {
        VideoResolution r;
        r.setVideoWidth(704);
        r.setVideoHeight(576);
        s.setVideoResolution(r);
        s.setVideoSystem(resolutionsSystem({50}));
    };
    runReadCases<SourceResolution>({
        {"missing children keep their values", holdsSource, "<SourceResolution CameraId=\"1\" />", true,
         [](const SourceResolution& s) {
             EXPECT_EQ(s.getCameraId(), 1);
             EXPECT_EQ(s.getVideoResolution().getVideoWidth(), 704);
             EXPECT_EQ(s.getVideoSystem().getVideoSystemName(), "PAL");
         }},
        {"a present resolution child replaces the whole resolution", holdsSource,
         "<SourceResolution><VideoResolution VideoHeight=\"480\" /></SourceResolution>", true,
         [](const SourceResolution& s) {
             // The present resolution child replaces the whole preset, so width 704 becomes 0
             // while height comes from the input as 480.
             EXPECT_EQ(s.getVideoResolution().getVideoWidth(), 0);
             EXPECT_EQ(s.getVideoResolution().getVideoHeight(), 480);
         }},
    });

    // Here VideoSystem is an integer attribute. It is written first, ahead of Name, Width, Height
    // and SourceFrameRate.
    runWriteCases<VideoResolutionAbilityParamItem>({
        {"the video system is an attribute",
         [] {
             VideoResolutionAbilityParamItem i;
             i.setVideoSystem(1);
             i.setName("1080P");
             i.setSourceFrameRate(25);
             return i;
         },
         "<VideoResolutionAbilityParamItem VideoSystem=\"1\" Name=\"1080P\" Width=\"0\" Height=\"0\" "
         "SourceFrameRate=\"25\" />\n"},
    });
    // A child element named VideoSystem does not set the integer. The attribute is absent, so the
    // preset 2 resets to 0.
    runReadCases<VideoResolutionAbilityParamItem>({
        {"a VideoSystem child is no attribute", [](VideoResolutionAbilityParamItem& i) { i.setVideoSystem(2); },
         "<VideoResolutionAbilityParamItem><VideoSystem VideoSystemId=\"3\" /></VideoResolutionAbilityParamItem>",
         true, [](const VideoResolutionAbilityParamItem& i) { EXPECT_EQ(i.getVideoSystem(), 0); }},
    });

    const auto holdsAbilities = [](VideoResolutionAbilityConfig& c) {
        c.setVideoSystemList({resolutionsSystem({50}), resolutionsSystem({60})});
        c.setVideoResolutionAbilityParamList({VideoResolutionAbilityParam()});
    };
    // Both missing wrappers empty their lists, the two preset systems and the one preset ability.
    runReadCases<VideoResolutionAbilityConfig>({
        {"missing wrappers empty both lists", holdsAbilities, "<VideoResolutionAbilityConfig />", true,
         [](const VideoResolutionAbilityConfig& c) {
             EXPECT_TRUE(c.getVideoSystemList().empty());
             EXPECT_TRUE(c.getVideoResolutionAbilityParamList().empty());
         }},
        {"items of any tag, in order", holdsAbilities,
         "<VideoResolutionAbilityConfig><VideoResolutionAbilityParamList><A ResolutionId=\"1\" />"
         "<B ResolutionId=\"2\"><VideoResolutionAbilityParamItemList><C Width=\"7\" />"
         "</VideoResolutionAbilityParamItemList></B></VideoResolutionAbilityParamList>"
         "</VideoResolutionAbilityConfig>",
         true,
         [](const VideoResolutionAbilityConfig& c) {
             EXPECT_TRUE(c.getVideoSystemList().empty());
             const auto& list = c.getVideoResolutionAbilityParamList();
             ASSERT_EQ(list.size(), 2u);
             EXPECT_EQ(list[0].getResolutionId(), 1);
             EXPECT_TRUE(list[0].getVideoResolutionAbilityParamItemList().empty());
             EXPECT_EQ(list[1].getResolutionId(), 2);
             ASSERT_EQ(list[1].getVideoResolutionAbilityParamItemList().size(), 1u);
             EXPECT_EQ(list[1].getVideoResolutionAbilityParamItemList()[0].getWidth(), 7);
         }},
    });
    // The absent VideoSystemParam child keeps the preset frequency 50, while ChannelId comes from
    // the input.
    runReadCases<CameraVideoSystem>({
        {"a missing child keeps the setting",
         [](CameraVideoSystem& c) {
             VideoSystemParam p;
             p.setFrequency(50);
             c.setVideoSystemParam(p);
         },
         "<CameraVideoSystem ChannelId=\"3\" />", true,
         [](const CameraVideoSystem& c) {
             EXPECT_EQ(c.getChannelId(), 3);
             EXPECT_EQ(c.getVideoSystemParam().getFrequency(), 50);
         }},
    });
    runReadCases<SourceResolutionAbility>({
        {"three numbers", nullptr, "<SourceResolutionAbility ResolutionId=\"1\" Mode=\"2\" />", true,
         [](const SourceResolutionAbility& a) {
             EXPECT_EQ(a.getResolutionId(), 1);
             // SourceResolutionId is absent from the input and reads 0 next to the two numbers
             // that are given.
             EXPECT_EQ(a.getSourceResolutionId(), 0);
             EXPECT_EQ(a.getMode(), 2);
         }},
    });

    {
        SCOPED_TRACE("CameraVideoSystemXml refuses a VideoSystemParam");
        VideoSystemParam param;
        Node node = newNode("CameraVideoSystem");
        // The CameraVideoSystem mapper returns false for a VideoSystemParam and leaves the node
        // empty.
        EXPECT_FALSE(virtualWrite<CameraVideoSystem>(param, node));
        EXPECT_EQ(print(node), "<CameraVideoSystem />\n");
    }
    {
        SCOPED_TRACE("a list container of Resolution");
        DomainVectorContainer<Resolution> list;
        list.domainList().resize(2);
        list.domainList()[0].setResolutionName("CIF");
        Node node = newNode("ResolutionList");
        // The two container entries each print ResolutionId and ResolutionName. Only the first
        // carries "CIF".
        ASSERT_TRUE(virtualWrite<Resolution>(list, node));
        EXPECT_EQ(print(node), "<ResolutionList>\n\t<Resolution ResolutionId=\"0\" ResolutionName=\"CIF\" />\n"
                               "\t<Resolution ResolutionId=\"0\" ResolutionName=\"\" />\n</ResolutionList>\n");
        // Reading the list replaces both entries with the single one in the input, so the size
        // becomes 1 and its id 4.
        ASSERT_TRUE(virtualRead<Resolution>("<ResolutionList><Resolution ResolutionId=\"4\" /></ResolutionList>", list));
        ASSERT_EQ(list.domainList().size(), 1u);
        EXPECT_EQ(list.domainList()[0].getResolutionId(), 4);
    }
}

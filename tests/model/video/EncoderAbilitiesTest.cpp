// Encoder abilities and encoder parameter items: VideoEncoderAbilityConfig,
// VideoEncoderAbilityParam, VideoEncoderParamItem, StreamEncodeAbility and
// StreamEncodeAbilityItem.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "StreamEncodeAbility.h"
#include "StreamEncodeAbilityItem.h"
#include "VideoEncoderAbilityConfig.h"
#include "VideoEncoderAbilityParam.h"
#include "VideoEncoderParamItem.h"

using namespace rt;

TEST(EncoderAbilities, EdgeCases)
{
    // By default EncoderType comes first and VideoEncodeTotleAbility second, followed by
    // EncoderName. EncodeLevelList is an empty string, and the item wrapper is the only child.
    runWriteCases<VideoEncoderAbilityParam>({
        {"default: the total ability second, the levels empty, the wrapper last",
         [] { return VideoEncoderAbilityParam(); },
         "<VideoEncoderAbilityParam EncoderType=\"0\" VideoEncodeTotleAbility=\"0\" EncoderName=\"\" "
         "EncodeLevelList=\"\">\n\t<VideoEncoderParamItemList />\n</VideoEncoderAbilityParam>\n"},
        {"levels comma-joined; items under their list wrapper",
         [] {
             VideoEncoderAbilityParam p;
             p.setEncoderType(2);
             p.setEncoderName("H265");
             // The levels are joined with commas in their set order, signs kept, which gives
             // "3,1,-2".
             p.setEncodeLevelList({3, 1, -2});
             p.setVideoEncodeTotleAbility(8160);
             VideoEncoderParamItem item;
             item.setResolutionId(1);
             // BitRateTypeList is plain text and is written exactly as set.
             item.setBitRateTypeList("0,1");
             p.setVideoEncoderParamItemList({item});
             return p;
         },
         "<VideoEncoderAbilityParam EncoderType=\"2\" VideoEncodeTotleAbility=\"8160\" EncoderName=\"H265\" "
         "EncodeLevelList=\"3,1,-2\">\n\t<VideoEncoderParamItemList>\n"
         "\t\t<VideoEncoderParamItem ResolutionId=\"1\" Name=\"\" Width=\"0\" Hight=\"0\" MaxFrameRate=\"0\" "
         "MinFrameRate=\"0\" BitRateTypeList=\"0,1\" MaxBitRate=\"0\" MinBitRate=\"0\" MaxQuality=\"0\" "
         "MinQuality=\"0\" MaxIFrameInterval=\"0\" MinIFrameInterval=\"0\" />\n"
         "\t</VideoEncoderParamItemList>\n</VideoEncoderAbilityParam>\n"},
    });

    // "TRUE" in upper case reads as true. The absent Version drops 2 to 0, and the missing wrapper
    // drops both preset encoders.
    runReadCases<VideoEncoderAbilityConfig>({
        {"a missing wrapper empties the encoders",
         [](VideoEncoderAbilityConfig& c) {
             c.setVersion(2);
             c.setVideoEncoderAbilityParamList({VideoEncoderAbilityParam(), VideoEncoderAbilityParam()});
         },
         "<VideoEncoderAbilityConfig ResetFlag=\"TRUE\" />", true,
         [](const VideoEncoderAbilityConfig& c) {
             EXPECT_EQ(c.getVersion(), 0);
             EXPECT_TRUE(c.getResetFlag());
             EXPECT_TRUE(c.getVideoEncoderAbilityParamList().empty());
         }},
        {"items of any tag", nullptr,
         "<VideoEncoderAbilityConfig ResetFlag=\"FALSE\"><VideoEncoderAbilityParamList><A EncoderType=\"1\" />"
         "<B EncoderType=\"2\" /></VideoEncoderAbilityParamList></VideoEncoderAbilityConfig>",
         true,
         [](const VideoEncoderAbilityConfig& c) {
             EXPECT_FALSE(c.getResetFlag());
             ASSERT_EQ(c.getVideoEncoderAbilityParamList().size(), 2u);
             EXPECT_EQ(c.getVideoEncoderAbilityParamList()[1].getEncoderType(), 2);
         }},
    });
    // "ResetFlag" reads "true"/"false" in any case; other texts read false.
    for (const char* text : {"yes", "1", ""}) {
        SCOPED_TRACE(text);
        VideoEncoderAbilityConfig c;
        // Each text starts from a preset true. The read still succeeds, but the flag comes out
        // false.
        c.setResetFlag(true);
        ASSERT_TRUE(readInto(std::string("<VideoEncoderAbilityConfig ResetFlag=\"") + text + "\" />", c));
        EXPECT_FALSE(c.getResetFlag());
    }

    // The absent EncodeLevelList attribute clears the preset {1} instead of keeping it, and the
    // missing item wrapper empties the items.
    runReadCases<VideoEncoderAbilityParam>({
        {"a missing item wrapper empties the items; an absent level list clears it",
         [](VideoEncoderAbilityParam& p) {
             p.setEncodeLevelList({1});
             p.setVideoEncoderParamItemList({VideoEncoderParamItem()});
         },
         "<VideoEncoderAbilityParam EncoderName=\"x\" />", true,
         [](const VideoEncoderAbilityParam& p) {
             EXPECT_EQ(p.getEncoderName(), "x");
             EXPECT_TRUE(p.getEncodeLevelList().empty());
             EXPECT_TRUE(p.getVideoEncoderParamItemList().empty());
         }},
    });
    // The height attribute is spelled "Hight", so "Height" is ignored and the preset 480 resets to
    // 0. "D1" does not scan as a number, so ResolutionId reads 0, while BitRateTypeList keeps its
    // text.
    runReadCases<VideoEncoderParamItem>({
        {"\"Height\" is not the height attribute; a letter resolution id reads 0",
         [](VideoEncoderParamItem& i) { i.setHight(480); },
         "<VideoEncoderParamItem Height=\"720\" ResolutionId=\"D1\" BitRateTypeList=\"CBR,VBR\" />", true,
         [](const VideoEncoderParamItem& i) {
             EXPECT_EQ(i.getHight(), 0);
             EXPECT_EQ(i.getResolutionId(), 0);
             EXPECT_EQ(i.getBitRateTypeList(), "CBR,VBR");
         }},
    });
    // StreamId comes from the input, and with no wrapper the one preset item is dropped.
    runReadCases<StreamEncodeAbility>({
        {"a missing wrapper empties the items; the resolution id is text",
         [](StreamEncodeAbility& s) { s.setStreamEncodeAbilityItemList({StreamEncodeAbilityItem()}); },
         "<StreamEncodeAbility StreamId=\"1\" />", true,
         [](const StreamEncodeAbility& s) {
             EXPECT_EQ(s.getStreamId(), 1);
             EXPECT_TRUE(s.getStreamEncodeAbilityItemList().empty());
         }},
        {"items of any tag; the resolution id is text", nullptr,
         "<StreamEncodeAbility><StreamEncodeAbilityItemList><X VideoEncoderType=\"2\" ResolutionId=\"D1\" />"
         "</StreamEncodeAbilityItemList></StreamEncodeAbility>",
         true,
         [](const StreamEncodeAbility& s) {
             ASSERT_EQ(s.getStreamEncodeAbilityItemList().size(), 1u);
             EXPECT_EQ(s.getStreamEncodeAbilityItemList()[0].getVideoEncoderType(), 2);
             // On the item, ResolutionId is text, so "D1" is kept as written. The tag X of the
             // item does not matter.
             EXPECT_EQ(s.getStreamEncodeAbilityItemList()[0].getResolutionId(), "D1");
         }},
    });
}

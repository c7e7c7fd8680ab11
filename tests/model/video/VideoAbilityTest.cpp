// Video ability, base streams and encoder parameters: VideoAbility,
// VideoAbilityParam, BaseStream, VideoEncoderParam and SVCStreamAbility.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "BaseStream.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"
#include "SVCStreamAbility.h"
#include "VideoAbility.h"
#include "VideoAbilityParam.h"
#include "VideoEncoderParam.h"

using namespace rt;

namespace {

// Only the resolution id varies; kVideoAbilityItemText is the expected text for id 3.
VideoEncoderParamItem videoAbilityItem(int resolutionId)
{
    VideoEncoderParamItem item;
    item.setResolutionId(resolutionId);
    item.setName("720P");
    item.setWidth(1280);
    item.setHight(720);
    return item;
}

// Every unset number is written as 0, and BitRateTypeList as an empty string.
const char* const kVideoAbilityItemText =
    "<VideoEncoderParamItem ResolutionId=\"3\" Name=\"720P\" Width=\"1280\" Hight=\"720\" MaxFrameRate=\"0\" "
    "MinFrameRate=\"0\" BitRateTypeList=\"\" MaxBitRate=\"0\" MinBitRate=\"0\" MaxQuality=\"0\" MinQuality=\"0\" "
    "MaxIFrameInterval=\"0\" MinIFrameInterval=\"0\" />\n";

// The default ROI ability as it appears nested one level down, hence the double tabs on its
// closing lines.
const char* const kVideoAbilityDefaultRoi =
    "<ROIAbility Support=\"false\" MaxNum=\"0\" MaxScale=\"0\" MaxLevel=\"0\">\n\t\t<ROILevelQPList />\n"
    "\t</ROIAbility>\n";

} // namespace

TEST(VideoAbility, EdgeCases)
{
    // The levels are joined into one attribute with commas and no spaces. The item list's wrapper
    // carries the same tag as its items, so VideoEncoderParamItem appears nested inside
    // VideoEncoderParamItem.
    runWriteCases<VideoEncoderParam>({
        {"levels in one attribute; the item wrapper bears the items' tag",
         [] {
             VideoEncoderParam p;
             p.setVideoEncoderType(1);
             p.setEncodeTypeName("H264");
             p.setEncodeLevelList({1, 2, 3});
             p.setVideoEncoderParamItemList({videoAbilityItem(3)});
             return p;
         },
         std::string("<VideoEncoderParam VideoEncoderType=\"1\" EncodeTypeName=\"H264\" EncodeLevelList=\"1,2,3\">\n"
                     "\t<VideoEncoderParamItem>\n\t\t") +
             kVideoAbilityItemText + "\t</VideoEncoderParamItem>\n</VideoEncoderParam>\n"},
        {"a single negative level",
         [] {
             // A single level has no trailing comma and keeps its minus sign. The empty item
             // wrapper is still written.
             VideoEncoderParam p;
             p.setEncodeLevelList({-1});
             return p;
         },
         "<VideoEncoderParam VideoEncoderType=\"0\" EncodeTypeName=\"\" EncodeLevelList=\"-1\">\n"
         "\t<VideoEncoderParamItem />\n</VideoEncoderParam>\n"},
        {"no levels: the attribute is written empty", [] { return VideoEncoderParam(); },
         "<VideoEncoderParam VideoEncoderType=\"0\" EncodeTypeName=\"\" EncodeLevelList=\"\">\n"
         "\t<VideoEncoderParamItem />\n</VideoEncoderParam>\n"},
    });

    // The comma-joined level list, read into a record that held other levels.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Each attribute is appended to an otherwise empty VideoEncoderParam tag and read into a
    // record that held {9,9}.
    const struct
    {
        const char* attribute;  // the whole attribute, or empty for none
        // The list expected after reading. An absent or empty attribute gives an empty list, never
        // the old {9,9}.
        std::vector<std::int32_t> levels;
    } levelCases[] = {
        {"", {}},
        {" EncodeLevelList=\"\"", {}},
        {" EncodeLevelList=\"1,2,3\"", {1, 2, 3}},
        {" EncodeLevelList=\"1,2,\"", {1, 2, 0}},
        {" EncodeLevelList=\"1,,2\"", {1, 0, 2}},
        {" EncodeLevelList=\",5\"", {0, 5}},
        {" EncodeLevelList=\",\"", {0, 0}},
        {" EncodeLevelList=\" 7\"", {7}},
        {" EncodeLevelList=\"4, 5x\"", {4, 5}},
        {" EncodeLevelList=\"x\"", {0}},
        // Out-of-range pieces saturate.
        {" EncodeLevelList=\"99999999999,-99999999999\"", {kMax, kMin}},
    };
    // Each comma ends a piece, and a piece with no digits reads 0. So "1,2," gives 1, 2 and an
    // empty piece, {1,2,0}, and "," gives {0,0}. " 7" skips the leading space, "4, 5x" drops the
    // trailing letter to give {4,5}, and pieces beyond the int32 range become its limits.
    for (const auto& c : levelCases) {
        SCOPED_TRACE(c.attribute);
        VideoEncoderParam p;
        p.setEncodeLevelList({9, 9});
        ASSERT_TRUE(readInto(std::string("<VideoEncoderParam") + c.attribute + " />", p));
        EXPECT_EQ(p.getEncodeLevelList(), c.levels);
    }

    // Every element child of the VideoEncoderParamItem wrapper is an item, including one tagged
    // Other, in order. A wrapper named VideoEncoderParamItemList is not the one looked for, so in
    // the second case the items are emptied.
    runReadCases<VideoEncoderParam>({
        {"every element child of the item wrapper is an item",
         [](VideoEncoderParam& p) { p.setVideoEncoderParamItemList({videoAbilityItem(1)}); },
         "<VideoEncoderParam><VideoEncoderParamItem><VideoEncoderParamItem ResolutionId=\"4\" />"
         "<Other ResolutionId=\"5\" /></VideoEncoderParamItem></VideoEncoderParam>",
         true,
         [](const VideoEncoderParam& p) {
             ASSERT_EQ(p.getVideoEncoderParamItemList().size(), 2u);
             EXPECT_EQ(p.getVideoEncoderParamItemList()[0].getResolutionId(), 4);
             EXPECT_EQ(p.getVideoEncoderParamItemList()[1].getResolutionId(), 5);
         }},
        {"without the item wrapper the items are emptied",
         [](VideoEncoderParam& p) { p.setVideoEncoderParamItemList({videoAbilityItem(1)}); },
         "<VideoEncoderParam><VideoEncoderParamItemList><VideoEncoderParamItem /></VideoEncoderParamItemList>"
         "</VideoEncoderParam>",
         true, [](const VideoEncoderParam& p) { EXPECT_TRUE(p.getVideoEncoderParamItemList().empty()); }},
    });

    // A default writes the ROI ability child first, then two empty list wrappers.
    runWriteCases<VideoAbilityParam>({
        {"default: the ROI ability and two empty lists", [] { return VideoAbilityParam(); },
         std::string("<VideoAbilityParam ChannelId=\"0\">\n\t") + kVideoAbilityDefaultRoi +
             "\t<BaseStreamList />\n\t<SVCStreamAbilityList />\n</VideoAbilityParam>\n"},
    });
    // Sets ROI MaxNum 4, two base streams and one SVC ability, so each child's read rule shows
    // separately.
    const auto holdsAbility = [](VideoAbilityParam& p) {
        ROIAbility roi;
        roi.setMaxNum(4);
        p.setROIAbility(roi);
        p.setBaseStreamList({BaseStream(), BaseStream()});
        p.setSVCStreamAbilityList({SVCStreamAbility()});
    };
    runReadCases<VideoAbilityParam>({
        {"a missing ROI child keeps the ability; missing lists are emptied", holdsAbility,
         "<VideoAbilityParam ChannelId=\"2\"><SVCStreamAbilityList><SVCStreamAbility StreamId=\"1\" />"
         "</SVCStreamAbilityList></VideoAbilityParam>",
         true,
         [](const VideoAbilityParam& p) {
             // The absent ROI child keeps MaxNum 4, but the absent BaseStreamList empties both
             // base streams. The SVC list is replaced by the single item read.
             EXPECT_EQ(p.getChannelId(), 2);
             EXPECT_EQ(p.getROIAbility().getMaxNum(), 4);
             EXPECT_TRUE(p.getBaseStreamList().empty());
             ASSERT_EQ(p.getSVCStreamAbilityList().size(), 1u);
             EXPECT_EQ(p.getSVCStreamAbilityList()[0].getStreamId(), 1);
         }},
    });
    // As with the other list wrappers, a missing VideoAbilityParam wrapper empties the list rather
    // than keeping the two channels.
    runReadCases<VideoAbility>({
        {"a missing wrapper empties the channels",
         [](VideoAbility& v) { v.setVideoAbilityParamList({VideoAbilityParam(), VideoAbilityParam()}); },
         "<VideoAbility />", true, [](const VideoAbility& v) { EXPECT_TRUE(v.getVideoAbilityParamList().empty()); }},
    });
    runReadCases<BaseStream>({
        {"a missing wrapper empties the encoders",
         [](BaseStream& b) { b.setVideoEncoderParamList({VideoEncoderParam()}); }, "<BaseStream StreamID=\"2\" />",
         true,
         [](const BaseStream& b) {
             // StreamID is read, and the absent VideoEncoderParamList empties the encoders.
             EXPECT_EQ(b.getStreamID(), 2);
             EXPECT_TRUE(b.getVideoEncoderParamList().empty());
         }},
    });
    runReadCases<SVCStreamAbility>({
        {"source stream and divisor are texts, kept as they are", nullptr,
         "<SVCStreamAbility StreamId=\"3\" SourceStreamId=\"main-1\" Divisor=\"1/2\" />", true,
         [](const SVCStreamAbility& s) {
             // SourceStreamId and Divisor are stored as text, not parsed as numbers, so main-1 and
             // 1/2 come back unchanged.
             EXPECT_EQ(s.getStreamId(), 3);
             EXPECT_EQ(s.getSourceStreamId(), "main-1");
             EXPECT_EQ(s.getDivisor(), "1/2");
         }},
        {"missing texts read empty",
         [](SVCStreamAbility& s) {
             s.setSourceStreamId("1");
             s.setDivisor("2");
         },
         "<SVCStreamAbility />", true,
         [](const SVCStreamAbility& s) {
             // Absent text attributes clear the old values to empty strings.
             EXPECT_EQ(s.getSourceStreamId(), "");
             EXPECT_EQ(s.getDivisor(), "");
         }},
    });

    {
        SCOPED_TRACE("VideoAbilityXml refuses a BaseStream");
        BaseStream base;
        Node node = newNode("VideoAbility");
        // The VideoAbility mapper refuses a BaseStream, returning false with the node left bare.
        EXPECT_FALSE(virtualWrite<VideoAbility>(base, node));
        EXPECT_EQ(print(node), "<VideoAbility />\n");
    }
    {
        SCOPED_TRACE("a list container of BaseStream");
        // Two default base streams, the second with id 7. Each writes its own empty
        // VideoEncoderParamList, and reading replaces both with the single item in the text.
        DomainVectorContainer<BaseStream> list;
        list.domainList().resize(2);
        list.domainList()[1].setStreamID(7);
        Node node = newNode("BaseStreamList");
        ASSERT_TRUE(virtualWrite<BaseStream>(list, node));
        EXPECT_EQ(print(node), "<BaseStreamList>\n"
                               "\t<BaseStream StreamID=\"0\">\n\t\t<VideoEncoderParamList />\n\t</BaseStream>\n"
                               "\t<BaseStream StreamID=\"7\">\n\t\t<VideoEncoderParamList />\n\t</BaseStream>\n"
                               "</BaseStreamList>\n");
        ASSERT_TRUE(virtualRead<BaseStream>("<BaseStreamList><BaseStream StreamID=\"4\" /></BaseStreamList>", list));
        ASSERT_EQ(list.domainList().size(), 1u);
        EXPECT_EQ(list.domainList()[0].getStreamID(), 4);
    }
}

// Decoder display: display parameters and decoder requests.

#include <gtest/gtest.h>

#include "DecoderRequestInfo.h"
#include "DisplayParam.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(DecoderDisplay, EdgeCases)
{
    // The setup fills all three fields, so each 0 afterwards shows that a missing attribute resets
    // its field.
    runReadCases<DisplayParam>({
        {"no attributes: all 0",
         [](DisplayParam& p) {
             p.setFrameMode(1);
             p.setDisplayType(2);
             p.setFrameRate(3);
         },
         "<DisplayParam />", true,
         [](const DisplayParam& p) {
             EXPECT_EQ(p.getFrameMode(), 0);
             EXPECT_EQ(p.getDisplayType(), 0);
             EXPECT_EQ(p.getFrameRate(), 0);
         }},
        {"a frame rate of 25.5 reads as 25", {}, "<DisplayParam FrameMode=\" -2\" FrameRate=\"25.5\" />", true,
         [](const DisplayParam& p) {
             // The space before -2 is skipped, and reading FrameRate stops at the dot, so "25.5"
             // gives 25.
             EXPECT_EQ(p.getFrameMode(), -2);
             EXPECT_EQ(p.getFrameRate(), 25);
         }},
    });
    runReadCases<DecoderRequestInfo>({
        {"only DataChannelId", [](DecoderRequestInfo& r) { r.setWindowId(4); },
         "<DecoderRequestInfo DataChannelId=\"9\" />", true,
         [](const DecoderRequestInfo& r) {
             // WindowId is absent, so the 4 set by the setup is reset to 0.
             EXPECT_EQ(r.getWindowId(), 0);
             EXPECT_EQ(r.getDataChannelId(), 9);
         }},
    });

    DomainVectorContainer<DecoderRequestInfo> list;
    // Children tagged A and B are read as requests, like the one with the record's own tag.
    ASSERT_TRUE(virtualRead<DecoderRequestInfo>(
        "<DecoderRequestInfoList><A WindowId=\"1\" /><B WindowId=\"2\" /><DecoderRequestInfo WindowId=\"3\" />"
        "</DecoderRequestInfoList>",
        list));
    ASSERT_EQ(list.domainList().size(), 3u);
    EXPECT_EQ(list.domainList()[2].getWindowId(), 3);
    // Reading an empty list replaces the three requests already held instead of adding to them.
    ASSERT_TRUE(virtualRead<DecoderRequestInfo>("<DecoderRequestInfoList />", list));
    EXPECT_TRUE(list.domainList().empty());

    Node node = newNode("X");
    // A DisplayParam write given a DecoderRequestInfo fails on the type check.
    EXPECT_FALSE(virtualWrite<DisplayParam>(DecoderRequestInfo(), node));
    // A default-constructed Node holds no element, so both the single create and the single parse
    // fail on it.
    Node empty;
    EXPECT_FALSE(DisplayParamXml().createSingle(DisplayParam(), empty));
    DisplayParam p;
    EXPECT_FALSE(DisplayParamXml().parseSingle(empty, p));
}

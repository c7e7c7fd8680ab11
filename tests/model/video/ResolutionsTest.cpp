// Resolutions and video systems.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "VideoResolution.h"

using namespace rt;

TEST(Resolutions, EdgeCases)
{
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
    runReadCases<VideoResolution>({
        {"missing attributes reset", [](VideoResolution& r) { r.setVideoWidth(5); },
         "<VideoResolution VideoHeight=\"576\" />", true,
         [](const VideoResolution& r) {
             EXPECT_EQ(r.getVideoHeight(), 576);
             EXPECT_EQ(r.getVideoWidth(), 0);
         }},
    });
}

// Encode quality, bit-rate types and picture formats.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "VideoEncodeQuality.h"

using namespace rt;

TEST(EncodeQuality, EdgeCases)
{
    runWriteCases<VideoEncodeQuality>({
        {"the frame rate is a double with six decimals",
         [] {
             VideoEncodeQuality r;
             r.setFrameRate(12.5);
             r.setBitRate(4096);
             return r;
         },
         "<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"12.500000\" ImageFormatId=\"0\" BitRateType=\"0\" "
         "BitRate=\"4096\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"},
    });
    runReadCases<VideoEncodeQuality>({
        {"silent read; a frame rate that does not scan reads 0", [](VideoEncodeQuality& r) { r.setQuality(3); },
         "<VideoEncodeQuality FrameRate=\"25\" />", true,
         [](const VideoEncodeQuality& r) {
             EXPECT_EQ(r.getFrameRate(), 25.0);
             EXPECT_EQ(r.getQuality(), 0);
         }},
        {"text frame rate", nullptr, "<VideoEncodeQuality FrameRate=\"abc\" />", true,
         [](const VideoEncodeQuality& r) { EXPECT_EQ(r.getFrameRate(), 0.0); }},
    });
}

// Audio formats and audio types.

#include <gtest/gtest.h>

#include "AudioFormats.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(AudioFormats, EdgeCases)
{
    runWriteCases<AudioInfo>({
        {"eight attributes in header order; 16-bit fields unsigned",
         [] {
             AudioInfo r;
             r.setFormatTag(0xFFFF);
             r.setChannels(2);
             r.setSamplesPerSec(8000);
             r.setEncodeType(-1);
             return r;
         },
         "<AudioInfo FormatTag=\"65535\" Channels=\"2\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"0\" "
         "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"-1\" />\n"},
    });
    runReadCases<AudioEncodeQuality>({
        {"16-bit fields keep their low bits; missing ones read 0", nullptr,
         "<AudioEncodeQuality FormatTag=\"-1\" Channels=\"65537\" BlockAlign=\"99999999999\" />", true,
         [](const AudioEncodeQuality& r) {
             EXPECT_EQ(r.getFormatTag(), 65535);
             EXPECT_EQ(r.getChannels(), 1);
             EXPECT_EQ(r.getBlockAlign(), 0xFFFF);  // saturated to int32 first: 0x7FFFFFFF
             EXPECT_EQ(r.getSamplesPerSec(), 0);
         }},
    });

    // The two share their fields but not their type.
    Node node = newNode("AudioInfo");
    EXPECT_FALSE(virtualWrite<AudioInfo>(AudioEncodeQuality(), node));
    AudioInfo info;
    EXPECT_FALSE(virtualRead<AudioEncodeQuality>("<AudioEncodeQuality />", info));
}

// Stream configuration, stream requests and stream information.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "VideoChannelStatistic.h"

using namespace rt;

TEST(StreamInformation, EdgeCases)
{
    runWriteCases<VideoChannelStatistic>({
        {"status bytes as unsigned numbers",
         [] {
             VideoChannelStatistic r;
             r.setCameraId(2);
             r.setRecordStatus(255);
             r.setSignalStatus(1);
             r.setBitRate(512);
             return r;
         },
         "<VideoChannelStatistic CameraId=\"2\" RecordStatus=\"255\" CaptureStatus=\"0\" SignalStatus=\"1\" "
         "HardwareStatus=\"0\" BitRate=\"512\" />\n"},
    });
    runReadCases<VideoChannelStatistic>({
        {"status bytes keep their low 8 bits; missing ones read 0",
         [](VideoChannelStatistic& r) { r.setHardwareStatus(7); },
         "<VideoChannelStatistic RecordStatus=\"256\" CaptureStatus=\"-1\" SignalStatus=\"300\" />", true,
         [](const VideoChannelStatistic& r) {
             EXPECT_EQ(r.getRecordStatus(), 0);
             EXPECT_EQ(r.getCaptureStatus(), 255);
             EXPECT_EQ(r.getSignalStatus(), 44);
             EXPECT_EQ(r.getHardwareStatus(), 0);
         }},
    });
}

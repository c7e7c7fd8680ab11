// Stream configuration, stream requests and stream information:
// StreamConfigure, StreamlInfo, VideoStreamRequestInfo, VideoStreamParamReq,
// VideoStreamResponseInfo, DataChannelRequesInfo, VideoInfo and
// VideoChannelStatistic.

#include <gtest/gtest.h>

#include "DataChannelRequesInfo.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"
#include "StreamConfigure.h"
#include "StreamlInfo.h"
#include "VideoChannelStatistic.h"
#include "VideoInfo.h"
#include "VideoStreamParamReq.h"
#include "VideoStreamRequestInfo.h"
#include "VideoStreamResponseInfo.h"

using namespace rt;

TEST(StreamInformation, EdgeCases)
{
    // The status fields are unsigned bytes: 255 is written as 255, not -1. Unset statuses appear
    // as 0, in a fixed attribute order that does not follow the setter order.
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
    // Only the low 8 bits are kept: 256 gives 0, -1 gives 255 and 300 gives 300-256=44.
    // HardwareStatus is absent, so the 7 set beforehand becomes 0.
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
        // 2^32 saturates to the largest int32 before the cut, which keeps 255.
        {"an out-of-range text saturates before it is cut", nullptr,
         "<VideoChannelStatistic RecordStatus=\"4294967296\" HardwareStatus=\"-4294967296\" />", true,
         [](const VideoChannelStatistic& r) {
             EXPECT_EQ(r.getRecordStatus(), 255);
             // -4294967296 saturates to the smallest int32, -2147483648, whose low 8 bits are all
             // zero, so it reads 0.
             EXPECT_EQ(r.getHardwareStatus(), 0);
         }},
    });
    {
        // The cut byte is what is stored and later written, so a read of -1 comes back out as 255.
        SCOPED_TRACE("a status of -1 reads 255 and is written as 255");
        VideoChannelStatistic r;
        ASSERT_TRUE(readInto("<VideoChannelStatistic CaptureStatus=\"-1\" />", r));
        EXPECT_NE(written(r).find(" CaptureStatus=\"255\" "), std::string::npos);
    }

    // FrameRate is written with six decimals, 12.5 as 12.500000. Every unset field appears as 0,
    // with ResolutionId last.
    runWriteCases<StreamConfigure>({
        {"width before height; the frame rate as a double",
         [] {
             StreamConfigure s;
             s.setStreamId(1);
             s.setStreamName("main");
             s.setVideoWidth(1920);
             s.setVideoHeight(1080);
             s.setFrameRate(12.5);
             s.setResolutionId(7);
             return s;
         },
         "<StreamConfigure StreamId=\"1\" StreamName=\"main\" VideoWidth=\"1920\" VideoHeight=\"1080\" "
         "FrameRate=\"12.500000\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" "
         "IFrameIntervalUnit=\"0\" VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" "
         "ResolutionId=\"7\" />\n"},
    });
    // A whole-number frame rate text reads as 30.0, and an absent StreamName clears the old name
    // instead of keeping it.
    runReadCases<StreamConfigure>({
        {"a whole frame rate reads as a double; a missing name empties it",
         [](StreamConfigure& s) { s.setStreamName("old"); }, "<StreamConfigure FrameRate=\"30\" />", true,
         [](const StreamConfigure& s) {
             EXPECT_EQ(s.getFrameRate(), 30.0);
             EXPECT_EQ(s.getStreamName(), "");
         }},
    });

    // VideoStreamRequestInfo writes Mode before DataChannelId, while VideoStreamParamReq below
    // writes the same two the other way round. Each expected string must follow its own order.
    runWriteCases<VideoStreamRequestInfo>({
        {"mode third, data channel fourth",
         [] {
             VideoStreamRequestInfo r;
             r.setCameraId(1);
             r.setStreamId(2);
             r.setMode(3);
             r.setDataChannelId(4);
             return r;
         },
         "<VideoStreamRequestInfo CameraId=\"1\" StreamId=\"2\" Mode=\"3\" DataChannelId=\"4\" />\n"},
    });
    runWriteCases<VideoStreamParamReq>({
        {"data channel third, mode fourth",
         [] {
             VideoStreamParamReq r;
             r.setChannelId(1);
             r.setStreamId(2);
             r.setMode(3);
             r.setDataChannelId(4);
             return r;
         },
         "<VideoStreamParamReq ChannelId=\"1\" StreamId=\"2\" DataChannelId=\"4\" Mode=\"3\" />\n"},
    });
    // Reading looks attributes up by name, so even fully reversed text lands each value in its own
    // field.
    runReadCases<VideoStreamParamReq>({
        {"attributes are found by name, whatever their order", nullptr,
         "<VideoStreamParamReq Mode=\"3\" DataChannelId=\"4\" StreamId=\"2\" ChannelId=\"1\" />", true,
         [](const VideoStreamParamReq& r) {
             EXPECT_EQ(r.getChannelId(), 1);
             EXPECT_EQ(r.getStreamId(), 2);
             EXPECT_EQ(r.getDataChannelId(), 4);
             EXPECT_EQ(r.getMode(), 3);
         }},
    });

    // A default response writes both children with zero values and an empty IP. Its AVStreamParam
    // puts height before width and FrameRate as the integer 0, unlike StreamConfigure.
    runWriteCases<VideoStreamResponseInfo>({
        {"default: both children are written", [] { return VideoStreamResponseInfo(); },
         "<VideoStreamResponseInfo ConsumerId=\"0\">\n"
         "\t<InetAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
         "\t<AVStreamParam ChannelId=\"0\" StreamId=\"0\" StreamName=\"\" VideoHeight=\"0\" VideoWidth=\"0\" "
         "FrameRate=\"0\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" "
         "IFrameIntervalUnit=\"0\" VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" />\n"
         "</VideoStreamResponseInfo>\n"},
    });
    // Fills the consumer id, the address and a bit rate so each case can tell kept children from
    // replaced ones.
    const auto holdsAddress = [](VideoStreamResponseInfo& r) {
        r.setConsumerId(5);
        InetAddr a;
        a.setIP("10.1.2.3");
        a.setPORT(554);
        a.setIPProtoVer(1);
        r.setInetAddr(a);
        AVStreamParam p;
        p.setBitRate(2048);
        r.setAVStreamParam(p);
    };
    runReadCases<VideoStreamResponseInfo>({
        {"missing children keep their values; a missing consumer id reads 0", holdsAddress,
         "<VideoStreamResponseInfo />", true,
         [](const VideoStreamResponseInfo& r) {
             // Absent children keep their whole old values, but the absent ConsumerId attribute is
             // reset to 0.
             EXPECT_EQ(r.getConsumerId(), 0);
             EXPECT_EQ(r.getInetAddr().getIP(), "10.1.2.3");
             EXPECT_EQ(r.getInetAddr().getPORT(), 554);
             EXPECT_EQ(r.getAVStreamParam().getBitRate(), 2048);
         }},
        {"present children replace; the port keeps its low 16 bits", holdsAddress,
         "<VideoStreamResponseInfo ConsumerId=\"8\"><InetAddr IP=\"::1\" PORT=\"65537\" IPProtoVer=\"2\" />"
         "<AVStreamParam StreamId=\"1\" /></VideoStreamResponseInfo>",
         true,
         [](const VideoStreamResponseInfo& r) {
             EXPECT_EQ(r.getConsumerId(), 8);
             EXPECT_EQ(r.getInetAddr().getIP(), "::1");
             // PORT keeps its low 16 bits: 65537-65536=1. The AVStreamParam child is read fresh,
             // so its absent BitRate gives 0, not 2048.
             EXPECT_EQ(r.getInetAddr().getPORT(), 1);
             EXPECT_EQ(r.getInetAddr().getIPProtoVer(), 2);
             EXPECT_EQ(r.getAVStreamParam().getStreamId(), 1);
             EXPECT_EQ(r.getAVStreamParam().getBitRate(), 0);
         }},
    });

    // Planes and BitCount keep 16 bits: 70000-65536=4464 and -1 gives 65535. SPS_PPSDataLen is not
    // checked against the data text, so 100 stays. TimePerFrame stays signed at -40, and the
    // absent ClrUsed clears 4 to 0. 4294967296 first saturates to 2147483647, whose low 16 bits
    // give 65535.
    runReadCases<VideoInfo>({
        {"planes and bit count keep their low 16 bits; the data length is carried as it is",
         [](VideoInfo& v) { v.setClrUsed(4); },
         "<VideoInfo Planes=\"70000\" BitCount=\"-1\" SPS_PPSData=\"Z0IAHpWoLQ\" SPS_PPSDataLen=\"100\" "
         "TimePerFrame=\"-40\" />",
         true,
         [](const VideoInfo& v) {
             EXPECT_EQ(v.getPlanes(), 4464);
             EXPECT_EQ(v.getBitCount(), 65535);
             EXPECT_EQ(v.getSPS_PPSData(), "Z0IAHpWoLQ");
             EXPECT_EQ(v.getSPS_PPSDataLen(), 100);
             EXPECT_EQ(v.getTimePerFrame(), -40);
             EXPECT_EQ(v.getClrUsed(), 0);
         }},
        {"an out-of-range planes text saturates before it is cut", nullptr,
         "<VideoInfo Planes=\"4294967296\" />", true,
         [](const VideoInfo& v) { EXPECT_EQ(v.getPlanes(), 65535); }},
    });
    {
        // An empty container writes the bare wrapper and still returns true. Reading takes every
        // element child whatever its tag, here A and B, in order.
        SCOPED_TRACE("a list container of VideoInfo");
        DomainVectorContainer<VideoInfo> list;
        Node node = newNode("VideoInfoList");
        EXPECT_TRUE(virtualWrite<VideoInfo>(list, node));
        EXPECT_EQ(print(node), "<VideoInfoList />\n");
        ASSERT_TRUE(virtualRead<VideoInfo>("<VideoInfoList><A Width=\"1\" /><B Width=\"2\" /></VideoInfoList>", list));
        ASSERT_EQ(list.domainList().size(), 2u);
        EXPECT_EQ(list.domainList()[1].getWidth(), 2);
    }
    {
        // The StreamlInfo mapper refuses a DataChannelRequesInfo both ways. The write returns
        // false with the node left bare, and the read returns false with ChannelType still 3,
        // although the text says 0.
        SCOPED_TRACE("StreamlInfoXml refuses a DataChannelRequesInfo");
        DataChannelRequesInfo request;
        request.setChannelType(3);
        Node node = newNode("StreamlInfo");
        EXPECT_FALSE(virtualWrite<StreamlInfo>(request, node));
        EXPECT_EQ(print(node), "<StreamlInfo />\n");
        EXPECT_FALSE(virtualRead<StreamlInfo>("<StreamlInfo ChannelId=\"1\" StreamId=\"2\" ChannelType=\"0\" />", request));
        EXPECT_EQ(request.getChannelType(), 3);
    }
}

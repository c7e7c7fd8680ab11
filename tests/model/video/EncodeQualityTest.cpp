// Encode quality, bit-rate types and picture formats: VideoEncodeQuality,
// EncodeQuality, DeviceVideoEncodeQuality, CMSStreamParam, BitrateType,
// ImageFormat and DeviceImageFormat.

#include <gtest/gtest.h>

#include <memory>

#include "BitrateType.h"
#include "CMSStreamParam.h"
#include "DeviceImageFormat.h"
#include "DeviceVideoEncodeQuality.h"
#include "DomainContainer.h"
#include "DomainFactory.h"
#include "EncodeQuality.h"
#include "ImageFormat.h"
#include "RecordTestSupport.h"
#include "VideoEncodeQuality.h"

using namespace rt;

namespace {

// Yields a VideoEncodeQuality that differs from the default only in its bit rate, so list entries
// can be told apart after a read.
VideoEncodeQuality encodeQualityWithRate(int bitRate)
{
    VideoEncodeQuality q;
    q.setBitRate(bitRate);
    return q;
}

// A record of the protocol entity that shares the element name "ImageFormat".
struct EncodeQualityEntityStandIn : BaseDomain
{
    // Passes 1107 to BaseDomain and adds no fields, so only the record's type decides how the
    // ImageFormat mapper treats it.
    EncodeQualityEntityStandIn() : BaseDomain(1107) {}
};

// The default video quality is ten attributes on a self-closing element, with FrameRate printed
// with six decimals. It serves as a write case of its own and again, after one tab, inside the
// EncodeQuality default.
const char* const kEncodeQualityDefaultVideo =
    "<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"0\" BitRateType=\"0\" "
    "BitRate=\"0\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n";

} // namespace

TEST(EncodeQuality, EdgeCases)
{
    runWriteCases<VideoEncodeQuality>({
        {"the frame rate is a double with six decimals",
         [] {
             VideoEncodeQuality r;
             // 12.5 prints as "12.500000", and 4096 lands in BitRate while every other attribute
             // stays 0.
             r.setFrameRate(12.5);
             r.setBitRate(4096);
             return r;
         },
         "<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"12.500000\" ImageFormatId=\"0\" BitRateType=\"0\" "
         "BitRate=\"4096\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"},
        {"default: ten attributes, the frame rate as 0.000000", [] { return VideoEncodeQuality(); },
         kEncodeQualityDefaultVideo},
        // No fixed print buffer: a huge rate prints all its digits.
        {"a frame rate of 1e300 prints in full",
         [] {
             VideoEncodeQuality r;
             // The expected text is every integer digit of the double nearest 1e300 followed by
             // ".000000". A writer that cut the number short would not match it.
             r.setFrameRate(1e300);
             return r;
         },
         "<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\""
         "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137508044"
         "786404370444383288387817694252323536043057564479218478670698284838720092657580373783023379478809"
         "005936895323497079994508111903896764088007465274278014249457925878882005684283811566947219638686"
         "5459400540160.000000"
         "\" ImageFormatId=\"0\" BitRateType=\"0\" BitRate=\"0\" Quant=\"0\" "
         "IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"},
    });
    // The absent Quality attribute resets the preset 3 to 0, and "25" scans to 25.0.
    runReadCases<VideoEncodeQuality>({
        {"silent read; a frame rate that does not scan reads 0", [](VideoEncodeQuality& r) { r.setQuality(3); },
         "<VideoEncodeQuality FrameRate=\"25\" />", true,
         [](const VideoEncodeQuality& r) {
             EXPECT_EQ(r.getFrameRate(), 25.0);
             EXPECT_EQ(r.getQuality(), 0);
         }},
        {"text frame rate", nullptr, "<VideoEncodeQuality FrameRate=\"abc\" />", true,
         [](const VideoEncodeQuality& r) { EXPECT_EQ(r.getFrameRate(), 0.0); }},
        {"a fractional frame rate", nullptr, "<VideoEncodeQuality FrameRate=\"29.97\" />", true,
         [](const VideoEncodeQuality& r) { EXPECT_DOUBLE_EQ(r.getFrameRate(), 29.97); }},
    });

    // EncodeQuality prints CameraId, then the video child, then an audio child with eight
    // attributes.
    runWriteCases<EncodeQuality>({
        {"default: the camera id and both children",
         [] { return EncodeQuality(); },
         std::string("<EncodeQuality CameraId=\"0\">\n\t") + kEncodeQualityDefaultVideo +
             "\t<AudioEncodeQuality FormatTag=\"0\" Channels=\"0\" SamplesPerSec=\"0\" AvgBytesPerSec=\"0\" "
             "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n</EncodeQuality>\n"},
    });
    // The input carries only a video child with Quality 2. CameraId falls from 4 to 0, the absent
    // audio child keeps 8000, and the present video child replaces the whole preset, so bit rate
    // 64 becomes 0.
    runReadCases<EncodeQuality>({
        {"a missing audio child keeps the audio quality; the video child replaces",
         [](EncodeQuality& e) {
             e.setCameraId(4);
             AudioEncodeQuality a;
             a.setSamplesPerSec(8000);
             e.setAudioEncodeQuality(a);
             e.setVideoEncodeQuality(encodeQualityWithRate(64));
         },
         "<EncodeQuality><VideoEncodeQuality Quality=\"2\" /></EncodeQuality>", true,
         [](const EncodeQuality& e) {
             EXPECT_EQ(e.getCameraId(), 0);
             EXPECT_EQ(e.getAudioEncodeQuality().getSamplesPerSec(), 8000);
             EXPECT_EQ(e.getVideoEncodeQuality().getQuality(), 2);
             EXPECT_EQ(e.getVideoEncodeQuality().getBitRate(), 0);
         }},
    });

    // The two list holders differ only in their element and integer names.
    DeviceVideoEncodeQuality device;
    // Both holders get id 2 and the same one-entry list, so their printed texts can differ only in
    // names.
    device.setCameraID(2);
    device.setVideoEncodeQualityList({encodeQualityWithRate(1)});
    CMSStreamParam channel;
    channel.setChannelId(2);
    channel.setVideoEncodeQualityList({encodeQualityWithRate(1)});
    // Builds the device text from the channel text. The opening "<CMSStreamParam ChannelId=" is 26
    // characters and becomes "<DeviceVideoEncodeQuality CameraID=". rfind then finds the
    // 17-character closing tag, which is the last one.
    std::string asDevice = written(channel);
    asDevice.replace(asDevice.find("<CMSStreamParam ChannelId="), 26, "<DeviceVideoEncodeQuality CameraID=");
    asDevice.replace(asDevice.rfind("</CMSStreamParam>"), 17, "</DeviceVideoEncodeQuality>");
    EXPECT_EQ(written(device), asDevice);
    // A default device holder prints CameraID with capital ID, and an empty list wrapper.
    EXPECT_EQ(written(DeviceVideoEncodeQuality()),
              "<DeviceVideoEncodeQuality CameraID=\"0\">\n\t<VideoEncodeQualityList />\n</DeviceVideoEncodeQuality>\n");

    // The parameter is a generic auto&, so the one preset of three entries fits both holder types.
    const auto holdsThree = [](auto& r) {
        r.setVideoEncodeQualityList({encodeQualityWithRate(1), encodeQualityWithRate(2), encodeQualityWithRate(3)});
    };
    // The CameraID attribute is read, and with no wrapper the three preset entries are dropped.
    runReadCases<DeviceVideoEncodeQuality>({
        {"a missing wrapper empties the list", holdsThree, "<DeviceVideoEncodeQuality CameraID=\"1\" />", true,
         [](const DeviceVideoEncodeQuality& d) {
             EXPECT_EQ(d.getCameraID(), 1);
             EXPECT_TRUE(d.getVideoEncodeQualityList().empty());
         }},
    });
    // A present wrapper replaces the three preset entries with exactly the two in the input, bit
    // rates 7 and 8 in order.
    runReadCases<CMSStreamParam>({
        {"a wrapper of two gives exactly those two", holdsThree,
         "<CMSStreamParam><VideoEncodeQualityList><VideoEncodeQuality BitRate=\"7\" />"
         "<VideoEncodeQuality BitRate=\"8\" /></VideoEncodeQualityList></CMSStreamParam>",
         true,
         [](const CMSStreamParam& c) {
             ASSERT_EQ(c.getVideoEncodeQualityList().size(), 2u);
             EXPECT_EQ(c.getVideoEncodeQualityList()[0].getBitRate(), 7);
             EXPECT_EQ(c.getVideoEncodeQualityList()[1].getBitRate(), 8);
         }},
        {"a missing wrapper empties the list", holdsThree, "<CMSStreamParam />", true,
         [](const CMSStreamParam& c) { EXPECT_TRUE(c.getVideoEncodeQualityList().empty()); }},
    });

    // The attribute names spell "Bitrate" with a small r.
    runReadCases<BitrateType>({
        {"small r in the attribute names", nullptr, "<BitrateType BitrateTypeId=\"2\" BitrateTypeName=\"VBR\" />",
         true,
         [](const BitrateType& b) {
             EXPECT_EQ(b.getBitrateTypeId(), 2);
             EXPECT_EQ(b.getBitrateTypeName(), "VBR");
         }},
        {"the capital R spelling is another attribute", [](BitrateType& b) { b.setBitrateTypeId(5); },
         "<BitrateType BitRateTypeId=\"2\" />", true,
         [](const BitrateType& b) { EXPECT_EQ(b.getBitrateTypeId(), 0); }},
    });
    // The preset DeviceId "x" becomes empty because the input lacks it, while CameraId and
    // ImageFormatId come from the input.
    runReadCases<DeviceImageFormat>({
        {"missing attributes read 0 and empty", [](DeviceImageFormat& d) { d.setDeviceId("x"); },
         "<DeviceImageFormat CameraId=\"3\" ImageFormatId=\"9\" />", true,
         [](const DeviceImageFormat& d) {
             EXPECT_EQ(d.getDeviceId(), "");
             EXPECT_EQ(d.getCameraId(), 3);
             EXPECT_EQ(d.getImageFormatId(), 9);
         }},
    });
}

// "ImageFormat" is also the element name of a protocol entity (1107): by name
// it always makes the picture format, and its mapper refuses the entity.
TEST(EncodeQuality, ImageFormatIsThePictureFormat)
{
    // The factory hands back a new record for the name, and unique_ptr takes ownership. The type
    // check and the dynamic_cast both show it is the picture format and not the 1107 entity.
    std::unique_ptr<BaseDomain> one(DomainFactory::createDomain("ImageFormat"));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getDomainType(), 143);
    ASSERT_NE(dynamic_cast<ImageFormat*>(one.get()), nullptr);
    // The read goes through the ImageFormat mapper into the base reference, which works because
    // the object really is an ImageFormat.
    ASSERT_TRUE(virtualRead<ImageFormat>("<ImageFormat ImageFormatId=\"3\" ImageFormatName=\"D1\" />", *one));
    EXPECT_EQ(static_cast<ImageFormat&>(*one).getImageFormatName(), "D1");

    // The list name yields a container whose element type matches the single record's 143.
    std::unique_ptr<BaseDomain> list(DomainFactory::createDomain("ImageFormatList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDomainType(), BaseDomain::kListTypeId);
    EXPECT_EQ(static_cast<DomainContainer&>(*list).getElementDomainType(), 143);

    EncodeQualityEntityStandIn entity;
    Node node = newNode("ImageFormat");
    // Given the 1107 record, the write returns false and leaves the node empty. The read below
    // returns false as well.
    EXPECT_FALSE(virtualWrite<ImageFormat>(entity, node));
    EXPECT_EQ(print(node), "<ImageFormat />\n");
    EXPECT_FALSE(virtualRead<ImageFormat>("<ImageFormat ImageFormatId=\"3\" />", entity));
}

// Intercom, decoder, display and video setting entities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EtConfigureVideoEncodeQualityReq.h"
#include "EtInfraredParam.h"
#include "EtInterPhoneResp.h"
#include "EtModeID.h"
#include "EtPrivateLiveVideoLayoutSet.h"
#include "EtVideoOutSwitchFlag.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(DisplayEntities, EdgeCases)
{
    // Booleans print as the words false and true.
    EXPECT_EQ(written(EtVideoOutSwitchFlag(), "VideoOutSwitchFlag"),
              "<VideoOutSwitchFlag Flag=\"false\" ShowIPFlag=\"false\" />\n");
    // set makes both flags true, so a read that yields false shows up.
    const auto set = [](EtVideoOutSwitchFlag& f) {
        f.setFlag(true);
        f.setShowIPFlag(true);
    };
    runReadCases<EtVideoOutSwitchFlag>({
        {"TRUE; a missing ShowIPFlag is false", set, "<VideoOutSwitchFlag Flag=\"TRUE\" />", true,
         [](const EtVideoOutSwitchFlag& f) {
             // "TRUE" reads as true, so case does not matter. The missing ShowIPFlag becomes false
             // instead of keeping the prepared true.
             EXPECT_TRUE(f.getFlag());
             EXPECT_FALSE(f.getShowIPFlag());
         }},
        {"1 and yes are false", set, "<VideoOutSwitchFlag Flag=\"1\" ShowIPFlag=\"yes\" />", true,
         [](const EtVideoOutSwitchFlag& f) {
             // "1" and "yes" are not taken as true, so both flags fall to false.
             EXPECT_FALSE(f.getFlag());
             EXPECT_FALSE(f.getShowIPFlag());
         }},
    });

    // The five attributes print in the fixed order Mode, Near, Middle, Far, BrightnessMode.
    runWriteCases<EtInfraredParam>({
        {"five attributes in order", [] {
             EtInfraredParam p;
             p.setMode(1);
             p.setNear(2);
             p.setMiddle(3);
             p.setFar(4);
             p.setBrightnessMode(5);
             return p;
         },
         "<EtInfraredParam Mode=\"1\" Near=\"2\" Middle=\"3\" Far=\"4\" BrightnessMode=\"5\" />\n"},
    });
    // Attribute names are case-sensitive. "Id" is not ID, so the prepared 3 is reset to 0, while
    // the next case's "ID" gives 7.
    runReadCases<EtModeID>({
        {"Id is not ID", [](EtModeID& m) { m.setID(3); }, "<ModeID Id=\"7\" />", true,
         [](const EtModeID& m) { EXPECT_EQ(m.getID(), 0); }},
        {"ID", {}, "<ModeID ID=\"7\" />", true, [](const EtModeID& m) { EXPECT_EQ(m.getID(), 7); }},
    });

    // The length fields print as set, not worked out from the children. RTPAddrLen stays 0 even
    // though the address child is filled.
    runWriteCases<EtInterPhoneResp>({
        {"lengths as given beside filled children", [] {
             EtInterPhoneResp r;
             InetAddr a;
             a.setIP("239.0.0.1");
             a.setPORT(5004);
             a.setIPProtoVer(1);
             r.setRTPAddr(a);
             AudioInfo audio;
             audio.setFormatTag(1);
             audio.setSamplesPerSec(8000);
             r.setAudioInfo(audio);
             r.setAudioInfoLen(18);
             return r;
         },
         "<EtInterPhoneResp RTPAddrLen=\"0\" AudioInfoLen=\"18\">\n"
         "\t<RTPAddr IP=\"239.0.0.1\" PORT=\"5004\" IPProtoVer=\"1\" />\n"
         "\t<AudioInfo FormatTag=\"1\" Channels=\"0\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"0\" BlockAlign=\"0\" "
         "BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"0\" />\n"
         "</EtInterPhoneResp>\n"},
    });
    // Without an AudioInfo child the prepared two channels stay. The address child and both
    // lengths are read from the text.
    runReadCases<EtInterPhoneResp>({
        {"no AudioInfo child keeps the audio format",
         [](EtInterPhoneResp& r) {
             AudioInfo audio;
             audio.setChannels(2);
             r.setAudioInfo(audio);
         },
         "<InterPhoneResp RTPAddrLen=\"16\" AudioInfoLen=\"18\"><RTPAddr IP=\"10.0.0.7\" PORT=\"6000\" />"
         "</InterPhoneResp>",
         true,
         [](const EtInterPhoneResp& r) {
             EXPECT_EQ(r.getAudioInfo().getChannels(), 2);
             EXPECT_EQ(r.getRTPAddr().getIP(), "10.0.0.7");
             EXPECT_EQ(r.getRTPAddr().getPORT(), 6000);
             EXPECT_EQ(r.getRTPAddrLen(), 16);
             EXPECT_EQ(r.getAudioInfoLen(), 18);
         }},
    });
}

TEST(DisplayEntities, NestedLists)
{
    // Three default items sit in the list before each read, so a cleared or replaced list shows
    // up.
    const auto holdsThree = [](EtConfigureVideoEncodeQualityReq& r) {
        r.setVideoEncodeQualityList(std::vector<VideoEncodeQuality>(3));
    };
    runReadCases<EtConfigureVideoEncodeQualityReq>({
        {"no list child: the list emptied, ConsumerId read", holdsThree,
         "<ConfigureVideoEncodeQualityReq ConsumerId=\"4\" />", true,
         [](const EtConfigureVideoEncodeQualityReq& r) {
             // A missing list child empties this list, unlike EtStringList, where a missing
             // wrapper keeps the values.
             EXPECT_TRUE(r.getVideoEncodeQualityList().empty());
             EXPECT_EQ(r.getConsumerId(), 4);
         }},
        {"items of another tag; of two lists only the first", holdsThree,
         "<ConfigureVideoEncodeQualityReq ConsumerId=\"1\">"
         "<VideoEncodeQualityList><Q BitRate=\"512\" /><R FrameRate=\"25.5\" /></VideoEncodeQualityList>"
         "<VideoEncodeQualityList><Q /><Q /><Q /></VideoEncodeQualityList>"
         "</ConfigureVideoEncodeQualityReq>",
         true,
         [](const EtConfigureVideoEncodeQualityReq& r) {
             // Items tagged Q and R both count. The second list, with three items, is ignored, so
             // only the first list child is read, which gives 2 items.
             ASSERT_EQ(r.getVideoEncodeQualityList().size(), 2u);
             EXPECT_EQ(r.getVideoEncodeQualityList()[0].getBitRate(), 512);
             // FrameRate holds fractions: "25.5" reads as 25.5.
             EXPECT_EQ(r.getVideoEncodeQualityList()[1].getFrameRate(), 25.5);
         }},
    });
    EtConfigureVideoEncodeQualityReq request;
    VideoEncodeQuality q;
    q.setFrameRate(25);
    q.setBitRate(2048);
    request.setVideoEncodeQualityList({q});
    request.setConsumerId(3);
    // The item prints under its class name, VideoEncodeQuality, with FrameRate at six decimals and
    // the unset fields as 0.
    EXPECT_EQ(written(request, "ConfigureVideoEncodeQualityReq"),
              "<ConfigureVideoEncodeQualityReq ConsumerId=\"3\">\n\t<VideoEncodeQualityList>\n"
              "\t\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"25.000000\" ImageFormatId=\"0\" BitRateType=\"0\" "
              "BitRate=\"2048\" Quant=\"0\" IFrameInterval=\"0\" EncodeType=\"0\" Quality=\"0\" CodingFlag=\"0\" />\n"
              "\t</VideoEncodeQualityList>\n</ConfigureVideoEncodeQualityReq>\n");

    EtPrivateLiveVideoLayoutSet set;
    set.setUserName("operator");
    const std::string text = written(set, "PrivateLiveVideoLayoutSet");
    // The empty layout list still prints its wrapper, self-closed.
    EXPECT_EQ(text, "<PrivateLiveVideoLayoutSet UserName=\"operator\">\n\t<LiveVideoLayoutList />\n"
                    "</PrivateLiveVideoLayoutSet>\n");
    EtPrivateLiveVideoLayoutSet back;
    // Two layouts are held before the read.
    back.setLiveVideoLayoutList(std::vector<LiveVideoLayout>(2));
    ASSERT_TRUE(readInto(text, back));
    // The text's empty wrapper clears both held layouts. In EtStringList an empty wrapper keeps
    // the values instead.
    EXPECT_TRUE(back.getLiveVideoLayoutList().empty());
    EXPECT_EQ(back.getUserName(), "operator");
}

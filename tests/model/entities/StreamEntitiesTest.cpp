// Live stream and data channel entities.

#include <gtest/gtest.h>

#include <string>

#include "DomainVectorContainer.h"
#include "EtMotionDetectionStreamReq.h"
#include "EtStreamURIReq.h"
#include "EtVideoControl.h"
#include "EtVideoStreamReq.h"
#include "EtVideoStreamRespParam.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds an address with IPProtoVer fixed at 1, so written samples show a non-default protocol
// version next to the given IP and port.
InetAddr streamEntityAddr(const char* ip, uint16_t port)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(1);
    return a;
}
} // namespace

TEST(StreamEntities, EdgeCases)
{
    // A default request writes all four integers as 0, and the root name comes from the second
    // argument.
    EXPECT_EQ(written(EtVideoStreamReq(), "VideoStreamReq"),
              "<VideoStreamReq ChannelID=\"0\" StreamID=\"0\" StreamFormat=\"0\" DataChannelId=\"0\" />\n");
    // The non-zero setup values let the first case prove that absent attributes reset fields to 0
    // instead of keeping them.
    const auto holds = [](EtVideoStreamReq& r) {
        r.setChannelID(1);
        r.setStreamID(2);
        r.setStreamFormat(3);
        r.setDataChannelId(4);
    };
    runReadCases<EtVideoStreamReq>({
        {"no attributes: zeros", holds, "<VideoStreamReq />", true,
         [](const EtVideoStreamReq& r) {
             EXPECT_EQ(r.getChannelID(), 0);
             EXPECT_EQ(r.getStreamID(), 0);
             EXPECT_EQ(r.getStreamFormat(), 0);
             EXPECT_EQ(r.getDataChannelId(), 0);
         }},
        {"ChannelId is not ChannelID", {}, "<VideoStreamReq ChannelId=\"5\" StreamID=\"6\" />", true,
         [](const EtVideoStreamReq& r) {
             // Attribute names match with exact case: ChannelId is ignored, so ChannelID stays 0,
             // while StreamID is read as 6.
             EXPECT_EQ(r.getChannelID(), 0);
             EXPECT_EQ(r.getStreamID(), 6);
         }},
    });

    // Setup for the next case: address, user name and camera are set before the read.
    const auto filled = [](EtStreamURIReq& r) {
        r.setInetAddr(streamEntityAddr("10.0.0.1", 554));
        r.setUserName("admin");
        r.setCameraID(4);
    };
    runReadCases<EtStreamURIReq>({
        {"CameraId is not CameraID; a missing address child keeps the address", filled,
         "<StreamURIReq CameraId=\"3\" StreamID=\"1\" />", true,
         [](const EtStreamURIReq& r) {
             EXPECT_EQ(r.getCameraID(), 0);
             EXPECT_EQ(r.getStreamID(), 1);
             EXPECT_EQ(r.getUserName(), "");
             EXPECT_EQ(r.getInetAddr().getIP(), "10.0.0.1");
             EXPECT_EQ(r.getInetAddr().getPORT(), 554);
         }},
        {"of two addresses only the first", {},
         "<StreamURIReq><InetAddr IP=\"1.2.3.4\" PORT=\"10\" /><InetAddr IP=\"5.6.7.8\" PORT=\"20\" />"
         "</StreamURIReq>",
         true,
         [](const EtStreamURIReq& r) {
             // With two InetAddr children, only the first one's IP and port are taken.
             EXPECT_EQ(r.getInetAddr().getIP(), "1.2.3.4");
             EXPECT_EQ(r.getInetAddr().getPORT(), 10);
         }},
    });
    runWriteCases<EtStreamURIReq>({
        {"address child first, the attributes in the start tag", [] {
             // The attributes go in the start tag, and the InetAddr child follows on its own
             // indented line.
             EtStreamURIReq r;
             r.setInetAddr(streamEntityAddr("10.0.0.1", 554));
             r.setUserName("admin");
             r.setPassword("pw");
             r.setCameraID(1);
             r.setStreamID(2);
             r.setRtspTransferProtocol(1);
             return r;
         },
         "<EtStreamURIReq UserName=\"admin\" Password=\"pw\" CameraID=\"1\" StreamID=\"2\" RtspTransferProtocol=\"1\">\n"
         "\t<InetAddr IP=\"10.0.0.1\" PORT=\"554\" IPProtoVer=\"1\" />\n</EtStreamURIReq>\n"},
    });

    runReadCases<EtVideoControl>({
        {"ControlType is not ControllType", [](EtVideoControl& c) { c.setControllType(2); },
         "<VideoControl ControlType=\"1\" ConsumerId=\"3\" TransferMode=\"4\" />", true,
         [](const EtVideoControl& c) {
             // Setup stored 2. ControlType does not match ControllType, so the field resets to 0,
             // while the correctly named attributes are read.
             EXPECT_EQ(c.getControllType(), 0);
             EXPECT_EQ(c.getConsumerId(), 3);
             EXPECT_EQ(c.getTransferMode(), 4);
         }},
    });

    runReadCases<EtVideoStreamRespParam>({
        {"a missing int resets, a missing address child keeps",
         [](EtVideoStreamRespParam& r) {
             r.setConsumerId(8);
             r.setStreamAddr(streamEntityAddr("192.168.1.2", 9000));
         },
         "<VideoStreamRespParam />", true,
         [](const EtVideoStreamRespParam& r) {
             // ConsumerId falls from 8 to 0, but the absent StreamAddr child keeps 192.168.1.2.
             EXPECT_EQ(r.getConsumerId(), 0);
             EXPECT_EQ(r.getStreamAddr().getIP(), "192.168.1.2");
         }},
    });
    // A default reply: its consumer and an address at its defaults.
    EXPECT_EQ(written(EtVideoStreamRespParam(), "VideoStreamRespParam"),
              "<VideoStreamRespParam ConsumerId=\"0\">\n\t<StreamAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
              "</VideoStreamRespParam>\n");

    // Empty lists: an element without children, read back empty.
    DomainVectorContainer<EtVideoStreamReq> list;
    // Writing an empty container yields the wrapper element with no children and reports success.
    Node node = newNode("VideoStreamReqList");
    EXPECT_TRUE(virtualWrite<EtVideoStreamReq>(list, node));
    EXPECT_EQ(print(node), "<VideoStreamReqList />\n");
    // One placeholder item is added before the empty element is read back. The list ends empty, so
    // a read replaces the contents rather than appending to them.
    list.domainList().resize(1);
    EXPECT_TRUE(virtualRead<EtVideoStreamReq>(print(node), list));
    EXPECT_TRUE(list.domainList().empty());
}

// The one strict record: each missing attribute prints its line and fails.
TEST(StreamEntities, MotionDetectionIsStrict)
{
    // The non-default values let each strict case show which fields a failed read touched.
    const auto holds = [](EtMotionDetectionStreamReq& r) {
        r.setCameraId(5);
        r.setConsumerId(6);
    };
    runReadCases<EtMotionDetectionStreamReq>({
        {"only ConsumerId: untouched", holds, "<MotionDetectionStreamReq ConsumerId=\"7\" />", false,
         [](const EtMotionDetectionStreamReq& r) {
             // CameraId is checked first. Its absence fails the read before anything is stored, so
             // both setup values remain.
             EXPECT_EQ(r.getCameraId(), 5);
             EXPECT_EQ(r.getConsumerId(), 6);
         },
         "EtMotionDetectionStreamReqXml::parseDomainXmlNode get CameraId failed \n"},
        {"only CameraId: stored, then the failure", holds, "<MotionDetectionStreamReq CameraId=\"2\" />", false,
         [](const EtMotionDetectionStreamReq& r) {
             // CameraId=2 is stored before the missing ConsumerId fails the read, so a failed read
             // can leave the record partly updated.
             EXPECT_EQ(r.getCameraId(), 2);
             EXPECT_EQ(r.getConsumerId(), 6);
         },
         "EtMotionDetectionStreamReqXml::parseDomainXmlNode get ConsumerId failed \n"},
        {"a CameraId without digits is present and reads 0", holds,
         "<MotionDetectionStreamReq CameraId=\"a1\" ConsumerId=\"7\" />", true,
         [](const EtMotionDetectionStreamReq& r) {
             // An attribute whose text has no leading digits still counts as present and converts
             // to 0, so the read succeeds.
             EXPECT_EQ(r.getCameraId(), 0);
             EXPECT_EQ(r.getConsumerId(), 7);
         }},
    });
    runWriteCases<EtMotionDetectionStreamReq>({
        {"two attributes", [] {
             EtMotionDetectionStreamReq r;
             r.setCameraId(1);
             // A negative ConsumerId is written signed, as -1.
             r.setConsumerId(-1);
             return r;
         },
         "<EtMotionDetectionStreamReq CameraId=\"1\" ConsumerId=\"-1\" />\n"},
    });
}

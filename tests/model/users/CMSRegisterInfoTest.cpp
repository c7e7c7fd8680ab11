// Management-server registration, list form: CMSRegisterInfoParam with its
// four lists under tags without "List", and its entries.

#include <gtest/gtest.h>

#include "CMSCameraRegisterInfoParam.h"
#include "CMSProtocolParam.h"
#include "CMSRegisterInfoParam.h"
#include "RecordTestSupport.h"
#include "UsersTestSupport.h"

using namespace rt;

namespace {
// Checks the list form of management-server registration: three text attributes plus four lists,
// each written under a child tagged like its entry type without "List". fillLists presets every
// list so each read case shows which lists are replaced and which are emptied. Entries come from
// the first child of each list tag, whatever tags the entries themselves carry, and an absent list
// child empties its list. Port numbers wrap modulo 65536 on read, and the wrapped value is what
// gets written back.
void fillLists(CMSRegisterInfoParam& r)
{
    CMSRegisterServerParamV2 server;
    server.setRegisterSrvName("old");
    r.setRegisterServerList({server});
    r.setDeviceRegisterInfoList({CMSDeviceRegisterInfoParam()});
    CMSCameraRegisterInfoParam camera;
    camera.setChannelId(4);
    r.setCameraRegisterInfoList({camera, camera});
    r.setExternConfigList({CMSExternConfigParamV2()});
}
} // namespace

TEST(CMSRegisterInfo, EdgeCases)
{
    runWriteCases<CMSRegisterInfoParam>({
        {"default: three empty texts, then the four list children in order",
         [] { return CMSRegisterInfoParam(); },
         "<CMSRegisterInfoParam DeviceProtocolState=\"\" ProtocolName=\"\" ProtocolVersion=\"\">\n"
         "\t<CMSRegisterServerParam />\n\t<CMSDeviceRegisterInfoParam />\n"
         "\t<CMSCameraRegisterInfoParam />\n\t<CMSExternConfigParam />\n"
         "</CMSRegisterInfoParam>\n"},
    });

    // Only the first CMSRegisterServerParam child is read, so server c in the second one is
    // dropped and the list holds two entries. The entries there are tagged Server, which is still
    // accepted.
    runReadCases<CMSRegisterInfoParam>({
        {"a missing camera list empties it; the other lists are read", fillLists,
         "<CMSRegisterInfoParam DeviceProtocolState=\"1\">"
         "<CMSRegisterServerParam><Server RegisterSrvName=\"a\" RegisterSrvPort=\"70000\" />"
         "<Server RegisterSrvName=\"b\" RegisterSrvPort=\"-1\" /></CMSRegisterServerParam>"
         "<CMSRegisterServerParam><CMSRegisterServerParamV2 RegisterSrvName=\"c\" /></CMSRegisterServerParam>"
         "<CMSDeviceRegisterInfoParam><CMSDeviceRegisterInfoParam DeviceRegisterID=\"100001\" />"
         "</CMSDeviceRegisterInfoParam>"
         "<CMSExternConfigParam><CMSExternConfigParamV2 ExternConfigName=\"Area\" ExternConfigValue=\"North\" />"
         "</CMSExternConfigParam></CMSRegisterInfoParam>",
         true,
         [](const CMSRegisterInfoParam& r) {
             EXPECT_EQ(r.getDeviceProtocolState(), "1");
             ASSERT_EQ(r.getRegisterServerList().size(), 2u);
             EXPECT_EQ(r.getRegisterServerList()[0].getRegisterSrvName(), "a");
             // 70000 wraps modulo 65536: 70000 - 65536 = 4464.
             EXPECT_EQ(r.getRegisterServerList()[0].getRegisterSrvPort(), 4464);
             EXPECT_EQ(r.getRegisterServerList()[1].getRegisterSrvName(), "b");
             // -1 wraps to 65535, the largest 16-bit unsigned value.
             EXPECT_EQ(r.getRegisterServerList()[1].getRegisterSrvPort(), 65535);
             ASSERT_EQ(r.getDeviceRegisterInfoList().size(), 1u);
             EXPECT_EQ(r.getDeviceRegisterInfoList()[0].getDeviceRegisterID(), "100001");
             // Unlike a DiskReport list, a missing camera list child empties the two preset
             // cameras rather than keeping them.
             EXPECT_TRUE(r.getCameraRegisterInfoList().empty());
             ASSERT_EQ(r.getExternConfigList().size(), 1u);
             EXPECT_EQ(r.getExternConfigList()[0].getExternConfigValue(), "North");
         }},
        {"servers under the entries' own tag are not found: an empty list", fillLists,
         "<CMSRegisterInfoParam><CMSRegisterServerParamV2><CMSRegisterServerParamV2 RegisterSrvName=\"x\" />"
         "</CMSRegisterServerParamV2></CMSRegisterInfoParam>",
         true,
         [](const CMSRegisterInfoParam& r) {
             // The device and extern lists were preset, but their children are absent here, so
             // they are emptied as well.
             EXPECT_TRUE(r.getRegisterServerList().empty());
             EXPECT_TRUE(r.getDeviceRegisterInfoList().empty());
             EXPECT_TRUE(r.getExternConfigList().empty());
         }},
        {"camera entries: a missing ChannelId reads 0, a missing ID empty", {},
         "<CMSRegisterInfoParam><CMSCameraRegisterInfoParam><CMSCameraRegisterInfoParam />"
         "<CMSCameraRegisterInfoParam ChannelId=\"2\" CameraRegisterID=\"30001\" />"
         "</CMSCameraRegisterInfoParam></CMSRegisterInfoParam>",
         true,
         [](const CMSRegisterInfoParam& r) {
             ASSERT_EQ(r.getCameraRegisterInfoList().size(), 2u);
             // A bare entry still counts as an entry, with ChannelId 0 and an empty ID, so the
             // list has two members.
             EXPECT_EQ(r.getCameraRegisterInfoList()[0].getChannelId(), 0);
             EXPECT_EQ(r.getCameraRegisterInfoList()[0].getCameraRegisterID(), "");
             EXPECT_EQ(r.getCameraRegisterInfoList()[1].getChannelId(), 2);
             EXPECT_EQ(r.getCameraRegisterInfoList()[1].getCameraRegisterID(), "30001");
         }},
    });

    // A port read as 65535 from "-1" is written back as 65535.
    CMSRegisterServerParamV2 server;
    Node node = element("<CMSRegisterServerParamV2 RegisterSrvPort=\"-1\" />");
    ASSERT_TRUE(CMSRegisterServerParamV2Xml().parseDomainXmlNode(node, server));
    EXPECT_EQ(ut::attribute(written(server), "RegisterSrvPort"), "65535");

    // All three protocol fields are read verbatim as text, so version strings such as 2.0 and V1.2
    // are not parsed as numbers.
    runReadCases<CMSProtocolParam>({
        {"three texts", {},
         "<CMSProtocolParam ProtocolName=\"Main\" ProtocolVersion=\"2.0\" ProtocolSoftwareVersion=\"V1.2\" />", true,
         [](const CMSProtocolParam& p) {
             EXPECT_EQ(p.getProtocolName(), "Main");
             EXPECT_EQ(p.getProtocolVersion(), "2.0");
             EXPECT_EQ(p.getProtocolSoftwareVersion(), "V1.2");
         }},
    });
}

// Management-server registration, fixed-slot form: CMSRegisterParam with its
// three nested records and its camera list, the four server slots, and the
// register switch RegisterParam.

#include <gtest/gtest.h>

#include "CMSRegisterParam.h"
#include "RecordTestSupport.h"
#include "RegisterParam.h"
#include "UsersTestSupport.h"

using namespace rt;

namespace {
// Checks the fixed-slot form of management-server registration. Here the device ID, extern config
// and server addresses are single nested records, and only the cameras form a list, under
// CMSCameraRegisterInfoParamList. fillRegisterParam presets every nested record, all four server
// slots and one camera, so each read case shows what an element replaces. A missing nested record
// child keeps the old record, a present one replaces it whole, and a missing camera list empties
// the list. The RegisterParam switch rows then show how its flag, port and IP version are read
// from text.
void fillRegisterParam(CMSRegisterParam& p)
{
    CMSDeviceRegisterInfoParam device;
    device.setDeviceRegisterID("100001");
    p.setDeviceRegisterInfo(device);
    CMSExternConfigParam extern_;
    extern_.setExternConfig1("North");
    p.setExternConfig(extern_);
    CMSRegisterServerParam servers;
    servers.setRegisterSrvIP1("10.0.0.1");
    servers.setRegisterSrvPort1(1);
    servers.setRegisterSrvIP2("10.0.0.2");
    servers.setRegisterSrvPort2(2);
    servers.setRegisterSrvIP3("10.0.0.3");
    servers.setRegisterSrvPort3(3);
    servers.setRegisterSrvIP4("10.0.0.4");
    servers.setRegisterSrvPort4(4);
    p.setRegisterServer(servers);
    p.setCameraRegisterInfoList({CMSCameraRegisterInfoParam()});
}
} // namespace

TEST(CMSRegister, EdgeCases)
{
    // Even a default record writes all three nested records with every attribute, empty or 0, and
    // the four server slots in order 1 to 4.
    runWriteCases<CMSRegisterParam>({
        {"default: the three records, then the empty camera list", [] { return CMSRegisterParam(); },
         "<CMSRegisterParam>\n"
         "\t<CMSDeviceRegisterInfoParam DeviceRegisterID=\"\" />\n"
         "\t<CMSExternConfigParam ExternConfig1=\"\" ExternConfig2=\"\" ExternConfig3=\"\" />\n"
         "\t<CMSRegisterServerParam RegisterSrvIP1=\"\" RegisterSrvPort1=\"0\" RegisterSrvIP2=\"\" "
         "RegisterSrvPort2=\"0\" RegisterSrvIP3=\"\" RegisterSrvPort3=\"0\" RegisterSrvIP4=\"\" "
         "RegisterSrvPort4=\"0\" />\n"
         "\t<CMSCameraRegisterInfoParamList />\n"
         "</CMSRegisterParam>\n"},
    });

    runReadCases<CMSRegisterParam>({
        {"no record children keep the records; no camera list empties it", fillRegisterParam, "<CMSRegisterParam />",
         true,
         [](const CMSRegisterParam& p) {
             EXPECT_EQ(p.getDeviceRegisterInfo().getDeviceRegisterID(), "100001");
             EXPECT_EQ(p.getExternConfig().getExternConfig1(), "North");
             EXPECT_EQ(p.getRegisterServer().getRegisterSrvIP4(), "10.0.0.4");
             EXPECT_EQ(p.getRegisterServer().getRegisterSrvPort4(), 4);
             EXPECT_TRUE(p.getCameraRegisterInfoList().empty());
         }},
        {"a server child with slot 1 only replaces all four slots; a camera list under the entries' tag "
         "is not found",
         fillRegisterParam,
         "<CMSRegisterParam><CMSRegisterServerParam RegisterSrvIP1=\"192.168.0.1\" RegisterSrvPort1=\"7660\" />"
         "<CMSCameraRegisterInfoParam><CMSCameraRegisterInfoParam ChannelId=\"1\" /></CMSCameraRegisterInfoParam>"
         "</CMSRegisterParam>",
         true,
         [](const CMSRegisterParam& p) {
             const CMSRegisterServerParam& s = p.getRegisterServer();
             EXPECT_EQ(s.getRegisterSrvIP1(), "192.168.0.1");
             EXPECT_EQ(s.getRegisterSrvPort1(), 7660);
             EXPECT_EQ(s.getRegisterSrvIP2(), "");
             EXPECT_EQ(s.getRegisterSrvPort2(), 0);
             EXPECT_EQ(s.getRegisterSrvIP3(), "");
             EXPECT_EQ(s.getRegisterSrvPort3(), 0);
             EXPECT_EQ(s.getRegisterSrvIP4(), "");
             EXPECT_EQ(s.getRegisterSrvPort4(), 0);
             // The replaced server record still carries domain type 76.
             EXPECT_EQ(s.getDomainType(), 76);
             EXPECT_EQ(p.getDeviceRegisterInfo().getDeviceRegisterID(), "100001");
             // The camera list is looked up only under CMSCameraRegisterInfoParamList, so the
             // child tagged with the entry name is ignored and the preset camera is dropped.
             EXPECT_TRUE(p.getCameraRegisterInfoList().empty());
         }},
        {"the camera list under its own tag", {},
         "<CMSRegisterParam><CMSCameraRegisterInfoParamList><CMSCameraRegisterInfoParam ChannelId=\"1\" "
         "CameraRegisterID=\"30001\" /><Camera ChannelId=\"2\" /></CMSCameraRegisterInfoParamList>"
         "</CMSRegisterParam>",
         true,
         [](const CMSRegisterParam& p) {
             // The Camera item is read like a CMSCameraRegisterInfoParam item, so the tags of
             // items inside the list are not checked.
             ASSERT_EQ(p.getCameraRegisterInfoList().size(), 2u);
             EXPECT_EQ(p.getCameraRegisterInfoList()[0].getCameraRegisterID(), "30001");
             EXPECT_EQ(p.getCameraRegisterInfoList()[1].getChannelId(), 2);
         }},
    });

    // Each row pairs an element with the flag, port and IP version expected after reading it over
    // a record preset to enabled and version 1.
    struct SwitchCase
    {
        const char* xml;
        bool enabled;
        uint16_t port;
        int32_t ipVersion;
    };
    // 65536 wraps to 0 and -1 to 65535. Only TRUE enables the flag, and a missing IPProtoVer
    // resets the preset 1 to 0.
    const SwitchCase switches[] = {
        {"<RegisterParam RegisterEnableFlag=\"TRUE\" RegisterServerPort=\"65536\" IPProtoVer=\"2\" />", true, 0, 2},
        {"<RegisterParam RegisterEnableFlag=\"yes\" RegisterServerPort=\"-1\" />", false, 65535, 0},
        {"<RegisterParam RegisterEnableFlag=\"1\" RegisterServerPort=\"7660\" />", false, 7660, 0},
        {"<RegisterParam />", false, 0, 0},
    };
    for (const SwitchCase& c : switches) {
        // Tags any failure with the row's XML, since every row runs the same three assertions.
        SCOPED_TRACE(c.xml);
        RegisterParam r;
        // Presetting the flag and the version lets every row show whether the read reset them; the
        // empty element expects both back at false and 0.
        r.setRegisterEnableFlag(true);
        r.setIPProtoVer(1);
        ASSERT_TRUE(readInto(c.xml, r));
        EXPECT_EQ(r.getRegisterEnableFlag(), c.enabled);
        EXPECT_EQ(r.getRegisterServerPort(), c.port);
        EXPECT_EQ(r.getIPProtoVer(), c.ipVersion);
    }
}

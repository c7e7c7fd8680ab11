// Device identity and product information records: DeviceInfo, DeviceType,
// DeviceName, DeviceProductInfo, McuInfo, DeviceMcuInfo, DeviceConfigureInfo,
// ConfigChangeFlag, CameraInfo and ResponseInfo.

#include <gtest/gtest.h>

#include "CameraInfo.h"
#include "ConfigChangeFlag.h"
#include "DeviceConfigureInfo.h"
#include "DeviceInfo.h"
#include "DeviceMcuInfo.h"
#include "DeviceName.h"
#include "DeviceProductInfo.h"
#include "DeviceType.h"
#include "DomainVectorContainer.h"
#include "McuInfo.h"
#include "RecordTestSupport.h"
#include "ResponseInfo.h"

using namespace rt;

namespace {
// Always sets IPProtoVer to 1, so two addresses built here compare equal exactly when their IP and
// port match.
InetAddr identityAddress(const char* ip, uint16_t port)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(1);
    return a;
}

// Builds an McuInfo with only its two texts set; the tests pass an empty version too.
McuInfo identityMcu(const char* name, const char* version)
{
    McuInfo m;
    m.setArmName(name);
    m.setArmAppVer(version);
    return m;
}
} // namespace

TEST(DeviceIdentity, EdgeCases)
{
    runWriteCases<CameraInfo>({
        {"device id text, camera number",
         [] {
             CameraInfo r;
             r.setDeviceId("dev-7");
             r.setCameraId(3);
             return r;
         },
         "<CameraInfo DeviceId=\"dev-7\" CameraId=\"3\" />\n"},
    });
    // Even a default DeviceInfo writes its DeviceAddr child, with an empty IP and a zero port and
    // protocol version.
    runWriteCases<DeviceInfo>({
        {"default: empty texts, type 0, an address child of zeros", [] { return DeviceInfo(); },
         "<DeviceInfo UserID=\"\" Password=\"\" DeviceID=\"\" DeviceName=\"\" DeviceType=\"0\">\n"
         "\t<DeviceAddr IP=\"\" PORT=\"0\" IPProtoVer=\"0\" />\n"
         "</DeviceInfo>\n"},
    });
    // An empty list is written as a self-closing McuInfoList; items are written under the McuInfo
    // tag, and an empty version still appears as an empty attribute.
    runWriteCases<DeviceMcuInfo>({
        {"no microcontrollers: an empty list child", [] { return DeviceMcuInfo(); },
         "<DeviceMcuInfo>\n\t<McuInfoList />\n</DeviceMcuInfo>\n"},
        {"items under McuInfo",
         [] {
             DeviceMcuInfo r;
             r.setMcuInfoList({identityMcu("ptz", "1.2"), identityMcu("io", "")});
             return r;
         },
         "<DeviceMcuInfo>\n\t<McuInfoList>\n"
         "\t\t<McuInfo ArmName=\"ptz\" ArmAppVer=\"1.2\" />\n"
         "\t\t<McuInfo ArmName=\"io\" ArmAppVer=\"\" />\n"
         "\t</McuInfoList>\n</DeviceMcuInfo>\n"},
    });
    // 70000 lies above the 16-bit port range, yet it is written in full, so Port keeps the whole
    // int value.
    runWriteCases<ResponseInfo>({
        {"the port is a full int",
         [] {
             ResponseInfo r;
             r.setSequenceId(12);
             r.setPort(70000);
             r.setIP("10.0.0.9");
             return r;
         },
         "<ResponseInfo SequenceId=\"12\" Port=\"70000\" IP=\"10.0.0.9\" />\n"},
    });
    // The unset CameraMaskChangeFlag is written as 0 between the two set flags, so the attribute
    // order is fixed and does not follow the order of the setters.
    runWriteCases<ConfigChangeFlag>({
        {"flags as numbers",
         [] {
             ConfigChangeFlag r;
             r.setAlarmInputChangeFlag(1);
             r.setMotionDetectChangeFlag(1);
             return r;
         },
         "<ConfigChangeFlag AlarmInputChangeFlag=\"1\" CameraMaskChangeFlag=\"0\" MotionDetectChangeFlag=\"1\" />\n"},
    });
    runWriteCases<DeviceType>({
        {"id and name", [] { DeviceType r; r.setDeviceTypeId(5); r.setDeviceTypeName("NVR"); return r; },
         "<DeviceType DeviceTypeId=\"5\" DeviceTypeName=\"NVR\" />\n"},
    });
    // A negative SubCommandID is written with its sign.
    runWriteCases<DeviceConfigureInfo>({
        {"two command numbers",
         [] { DeviceConfigureInfo r; r.setPrimaryCommandID(32504); r.setSubCommandID(-1); return r; },
         "<DeviceConfigureInfo PrimaryCommandID=\"32504\" SubCommandID=\"-1\" />\n"},
    });

    // Preset with an address, a password and type 4, so the reads can show which fields a missing
    // attribute or child resets and which it keeps.
    const auto addressed = [](DeviceInfo& r) {
        r.setDeviceAddr(identityAddress("192.168.1.64", 30001));
        r.setPassword("old");
        r.setDeviceType(4);
    };
    // A missing DeviceAddr child keeps the preset address while a missing Password attribute
    // resets to empty; a present DeviceAddr child replaces the whole address, so a missing PORT
    // gives 0 rather than the preset 30001, and a missing DeviceType gives 0 rather than 4.
    runReadCases<DeviceInfo>({
        {"no address child keeps the address; a missing password is empty", addressed,
         "<DeviceInfo UserID=\"admin\" DeviceID=\"d1\" DeviceName=\"gate\" DeviceType=\"5\" />", true,
         [](const DeviceInfo& r) {
             EXPECT_EQ(r.getDeviceAddr(), identityAddress("192.168.1.64", 30001));
             EXPECT_EQ(r.getUserID(), "admin");
             EXPECT_EQ(r.getPassword(), "");
             EXPECT_EQ(r.getDeviceID(), "d1");
             EXPECT_EQ(r.getDeviceName(), "gate");
             EXPECT_EQ(r.getDeviceType(), 5);
         }},
        {"an address child without PORT replaces the whole address", addressed,
         "<DeviceInfo><DeviceAddr IP=\"10.1.1.1\" IPProtoVer=\"1\" /></DeviceInfo>", true,
         [](const DeviceInfo& r) {
             EXPECT_EQ(r.getDeviceAddr(), identityAddress("10.1.1.1", 0));
             EXPECT_EQ(r.getDeviceType(), 0);
         }},
    });
    const auto withMcus = [](DeviceMcuInfo& r) { r.setMcuInfoList({identityMcu("a", "1")}); };
    // Unlike SoftwareCapability's function list, a missing McuInfoList child empties the list, and
    // every child becomes an item whatever its tag: <Mcu ArmName="x" /> is item 0, and the second
    // item has an empty ArmName.
    runReadCases<DeviceMcuInfo>({
        {"no list child empties the list", withMcus, "<DeviceMcuInfo />", true,
         [](const DeviceMcuInfo& r) { EXPECT_TRUE(r.getMcuInfoList().empty()); }},
        {"list children of any tag are items", withMcus,
         "<DeviceMcuInfo><McuInfoList><Mcu ArmName=\"x\" /><McuInfo ArmAppVer=\"2\" /></McuInfoList></DeviceMcuInfo>",
         true,
         [](const DeviceMcuInfo& r) {
             ASSERT_EQ(r.getMcuInfoList().size(), 2u);
             EXPECT_EQ(r.getMcuInfoList()[0].getArmName(), "x");
             EXPECT_EQ(r.getMcuInfoList()[1].getArmName(), "");
             EXPECT_EQ(r.getMcuInfoList()[1].getArmAppVer(), "2");
         }},
    });
    // Attribute names are matched case-sensitively: DeviceIP is ignored, so the preset DeviceIp
    // becomes empty while DeviceBarCode still reads.
    runReadCases<DeviceProductInfo>({
        {"\"DeviceIP\" is not \"DeviceIp\"", [](DeviceProductInfo& r) { r.setDeviceIp("1.2.3.4"); },
         "<DeviceProductInfo DeviceIP=\"10.0.0.1\" DeviceBarCode=\"B1\" />", true,
         [](const DeviceProductInfo& r) {
             EXPECT_EQ(r.getDeviceIp(), "");
             EXPECT_EQ(r.getDeviceBarCode(), "B1");
         }},
    });
    // The 70000 reads back unchanged, matching the write case above.
    runReadCases<ResponseInfo>({
        {"a port of 70000 stays 70000", {}, "<ResponseInfo Port=\"70000\" />", true,
         [](const ResponseInfo& r) { EXPECT_EQ(r.getPort(), 70000); }},
    });
    // A flag text "true" reads as 0 and the missing CameraMaskChangeFlag resets the preset 1 to 0;
    // only the numeric "1" sets a flag.
    runReadCases<ConfigChangeFlag>({
        {"a flag text \"true\" reads 0", [](ConfigChangeFlag& r) { r.setCameraMaskChangeFlag(1); },
         "<ConfigChangeFlag AlarmInputChangeFlag=\"true\" MotionDetectChangeFlag=\"1\" />", true,
         [](const ConfigChangeFlag& r) {
             EXPECT_EQ(r.getAlarmInputChangeFlag(), 0);
             EXPECT_EQ(r.getCameraMaskChangeFlag(), 0);
             EXPECT_EQ(r.getMotionDetectChangeFlag(), 1);
         }},
    });
    // A missing Name attribute replaces the preset "old" with an empty name instead of keeping it.
    runReadCases<DeviceName>({
        {"a missing name empties it", [](DeviceName& r) { r.setName("old"); }, "<DeviceName />", true,
         [](const DeviceName& r) { EXPECT_EQ(r.getName(), ""); }},
    });

    // Camera lists: three items in document order; an empty list element
    // empties the container.
    DomainVectorContainer<CameraInfo> cameras;
    // The second item has no CameraId and reads 0; "3x" reads as 3, its leading digits, and the
    // items keep document order.
    ASSERT_TRUE(virtualRead<CameraInfo>("<CameraInfoList><CameraInfo CameraId=\"1\" /><CameraInfo DeviceId=\"d\" />"
                                        "<CameraInfo CameraId=\"3x\" /></CameraInfoList>",
                                        cameras));
    ASSERT_EQ(cameras.domainList().size(), 3u);
    EXPECT_EQ(cameras.domainList()[0].getCameraId(), 1);
    EXPECT_EQ(cameras.domainList()[1].getDeviceId(), "d");
    EXPECT_EQ(cameras.domainList()[1].getCameraId(), 0);
    EXPECT_EQ(cameras.domainList()[2].getCameraId(), 3);
    // Reading an empty list element into the same container clears the three items left by the
    // first read.
    ASSERT_TRUE(virtualRead<CameraInfo>("<CameraInfoList />", cameras));
    EXPECT_TRUE(cameras.domainList().empty());

    // A copy keeps its own type id and the values; self-assignment changes nothing.
    DeviceInfo source;
    addressed(source);
    DeviceInfo copy(source);
    // 105 is also the number the registry test pairs with DeviceInfo in its sample list.
    EXPECT_EQ(copy.getDomainType(), 105);
    EXPECT_EQ(written(copy), written(source));
    // Assigns the object to itself through a pointer; the written text must still match the source
    // afterwards.
    copy = *&copy;
    EXPECT_EQ(written(copy), written(source));
}

// Registration, heartbeat and broadcast-reply entities.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EtBroadcastResp.h"
#include "EtDeviceSummaryInfo.h"
#include "EtHeartbeatReq.h"
#include "EtHostNetwork.h"
#include "EtRegister.h"
#include "EtRegisterResp.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(RegistrationEntities, EdgeCases)
{
    // Each runReadCases entry, as used here, holds a case name, an optional setup run on the
    // record before the read ({} for none), the XML text, the result the read must return, and a
    // check run on the record afterwards.
    runReadCases<EtRegisterResp>({
        {"verification code 300 keeps its low byte", {}, "<RegisterResp CommunicationVerifyCode=\"300\" />", true,
         [](const EtRegisterResp& r) { EXPECT_EQ(r.getCommunicationVerifyCode(), 44); }},
        {"verification code -1 is 255", {}, "<RegisterResp DeviceId=\"d1\" CommunicationVerifyCode=\"-1\" />", true,
         [](const EtRegisterResp& r) {
             // The verification code is held as one byte: 300 is 256 + 44, so the previous case
             // keeps 44, and -1 wraps to 255.
             EXPECT_EQ(r.getCommunicationVerifyCode(), 255);
             EXPECT_EQ(r.getDeviceId(), "d1");
         }},
        {"heartbeat settings from their child",
         [](EtRegisterResp& r) { r.setCommunicationVerifyCode(7); },
         "<RegisterResp DeviceId=\"d\">"
         "<HeartbeatParam HeartbeatEnableFlag=\"true\" HeartbeatServerIp=\"10.0.0.5\" HeartbeatInterval=\"30\" />"
         "</RegisterResp>",
         true,
         [](const EtRegisterResp& r) {
             // Setup stored 7, but the element has no CommunicationVerifyCode, so the read resets
             // it to 0 instead of keeping the earlier value. The heartbeat fields come only from
             // the HeartbeatParam child.
             EXPECT_EQ(r.getCommunicationVerifyCode(), 0);
             EXPECT_TRUE(r.getHeartbeatParam().getHeartbeatEnableFlag());
             EXPECT_EQ(r.getHeartbeatParam().getHeartbeatServerIp(), "10.0.0.5");
             EXPECT_EQ(r.getHeartbeatParam().getHeartbeatInterval(), 30);
         }},
    });
    // With no tag given, the written root takes the class name EtRegisterResp, although the reads
    // above accept RegisterResp. Every HeartbeatParam attribute is written at its default, so the
    // child appears even for a default record.
    runWriteCases<EtRegisterResp>({
        {"the byte written back as 255, after the heartbeat child",
         [] {
             EtRegisterResp r;
             r.setCommunicationVerifyCode(255);
             return r;
         },
         "<EtRegisterResp DeviceId=\"\" CommunicationVerifyCode=\"255\">\n"
         "\t<HeartbeatParam HeartbeatEnableFlag=\"false\" HeartbeatServerIp=\"\" HeartbeatServerPort=\"0\" "
         "HeartbeatInterval=\"0\" HeartbeatAckTimeout=\"0\" HeartbeatTimeoutCount=\"0\" IPProtoVer=\"0\" />\n"
         "</EtRegisterResp>\n"},
    });

    runReadCases<EtRegister>({
        {"no DeviceAccessParam child: that member kept, the summary read",
         [](EtRegister& r) {
             DeviceAccessParam p;
             p.setHttpPort(8080);
             p.setLocalIp("10.1.1.1");
             r.setDeviceAccessParam(p);
         },
         "<Register><DeviceSummaryInfo DeviceId=\"cam-1\" DevicePort=\"30001\" /></Register>", true,
         [](const EtRegister& r) {
             EXPECT_EQ(r.getDeviceAccessParam().getHttpPort(), 8080);
             EXPECT_EQ(r.getDeviceAccessParam().getLocalIp(), "10.1.1.1");
             EXPECT_EQ(r.getDeviceSummaryInfo().getDeviceId(), "cam-1");
             EXPECT_EQ(r.getDeviceSummaryInfo().getDevicePort(), 30001);
         }},
    });
    // DeviceSummaryInfo comes before HostNetwork here and both children are still read, including
    // WorkingType=2 on the adapter.
    runReadCases<EtBroadcastResp>({
        {"summary before the adapter: both read", {},
         "<BroadcastResp><DeviceSummaryInfo ProductModel=\"IPC\" /><HostNetwork LocalIp=\"192.168.1.64\" "
         "WorkingType=\"2\" /></BroadcastResp>",
         true,
         [](const EtBroadcastResp& r) {
             EXPECT_EQ(r.getDeviceSummaryInfo().getProductModel(), "IPC");
             EXPECT_EQ(r.getHostNetwork().getLocalIp(), "192.168.1.64");
             EXPECT_EQ(r.getHostNetwork().getWorkingType(), 2);
         }},
    });

    // The entity adapter has the core adapter's address fields but no WorkingType.
    runWriteCases<EtHostNetwork>({
        {"eight attributes", [] {
             // Unset strings are written as empty attributes, so all eight attributes appear in a
             // fixed order whatever was set.
             EtHostNetwork h;
             h.setNetId(2);
             h.setDHCP(true);
             h.setLocalIp("192.168.1.64");
             h.setIPProtoVer(1);
             return h;
         },
         "<EtHostNetwork NetId=\"2\" DHCP=\"true\" LocalIp=\"192.168.1.64\" LocalSubnetMask=\"\" Gateway=\"\" "
         "PrimaryDNSIp=\"\" SpareDNSIp=\"\" IPProtoVer=\"1\" />\n"},
    });
    // The distinct values 1 through 7 make any swap between an attribute and a field show up as a
    // mismatch.
    runReadCases<EtDeviceSummaryInfo>({
        {"the seven counts", {},
         "<DeviceSummaryInfo MaxChannelNumber=\"1\" DiskNumber=\"2\" NetworkCardNumber=\"3\" "
         "AlarmInDeviceNumber=\"4\" AlarmOutputDeviceNumber=\"5\" MaxDispatchNumber=\"6\" "
         "MaxPlaybackChannelNumber=\"7\" />",
         true,
         [](const EtDeviceSummaryInfo& d) {
             EXPECT_EQ(d.getMaxChannelNumber(), 1);
             EXPECT_EQ(d.getDiskNumber(), 2);
             EXPECT_EQ(d.getNetworkCardNumber(), 3);
             EXPECT_EQ(d.getAlarmInDeviceNumber(), 4);
             EXPECT_EQ(d.getAlarmOutputDeviceNumber(), 5);
             EXPECT_EQ(d.getMaxDispatchNumber(), 6);
             EXPECT_EQ(d.getMaxPlaybackChannelNumber(), 7);
         }},
    });
}

// The heartbeat: the verification code is text here, and the device's load
// travels as the child "DeviceWorkState" with its six children.
TEST(RegistrationEntities, Heartbeat)
{
    // The second argument names the root. The float CpuPercent prints with six decimals, and the
    // four statistic lists appear as empty elements when they hold nothing.
    EXPECT_EQ(written(EtHeartbeatReq(), "HeartbeatReq"),
              "<HeartbeatReq DeviceId=\"\" DeviceType=\"0\" CommunicationVerifyCode=\"\">\n"
              "\t<DeviceWorkState>\n"
              "\t\t<CpuStatistic CpuPercent=\"0.000000\" CpuStatus=\"0\" />\n"
              "\t\t<MemStatistic MemTotalSize=\"0\" MemFreeSize=\"0\" />\n"
              "\t\t<DiskStatisticList />\n"
              "\t\t<VideoChannelStatisticList />\n"
              "\t\t<AlarmInStatisticList />\n"
              "\t\t<AlarmOutStatisticList />\n"
              "\t</DeviceWorkState>\n"
              "</HeartbeatReq>\n");

    // Shared setup with a non-default state (CPU 12.5, two disk entries), so each case can tell
    // whether the read kept DeviceWorkState or replaced it.
    const auto loaded = [](EtHeartbeatReq& r) {
        DeviceWorkState state;
        CpuStatistic cpu;
        cpu.setCpuPercent(12.5f);
        state.setCpuStatistic(cpu);
        state.setDiskStatisticList(std::vector<DiskStatistic>(2));
        r.setDeviceWorkState(state);
    };
    runReadCases<EtHeartbeatReq>({
        {"a code with leading zeros and letters stays text; no state child keeps the state", loaded,
         "<HeartbeatReq DeviceId=\"cam-7\" DeviceType=\"2\" CommunicationVerifyCode=\"007aB\" />", true,
         [](const EtHeartbeatReq& r) {
             EXPECT_EQ(r.getDeviceId(), "cam-7");
             EXPECT_EQ(r.getDeviceType(), 2);
             // Leading zeros and letters survive because this code is held as a string, unlike the
             // byte in EtRegisterResp.
             EXPECT_EQ(r.getCommunicationVerifyCode(), "007aB");
             EXPECT_EQ(r.getDeviceWorkState().getCpuStatistic().getCpuPercent(), 12.5f);
             EXPECT_EQ(r.getDeviceWorkState().getDiskStatisticList().size(), 2u);
         }},
        {"a state child replaces the whole state, read into a fresh one", loaded,
         "<HeartbeatReq CommunicationVerifyCode=\"1\"><DeviceWorkState><MemStatistic MemTotalSize=\"512\" />"
         "<DiskStatisticList><DiskStatistic DiskId=\"1\" /></DiskStatisticList></DeviceWorkState></HeartbeatReq>",
         true,
         [](const EtHeartbeatReq& r) {
             // DeviceId is absent and reads empty. CpuPercent falls to 0 even though setup held
             // 12.5, because the state child is read into a fresh DeviceWorkState, so anything the
             // child lacks takes defaults rather than the old values.
             EXPECT_EQ(r.getDeviceId(), "");
             EXPECT_EQ(r.getDeviceWorkState().getCpuStatistic().getCpuPercent(), 0.0f);
             EXPECT_EQ(r.getDeviceWorkState().getMemStatistic().getMemTotalSize(), 512);
             ASSERT_EQ(r.getDeviceWorkState().getDiskStatisticList().size(), 1u);
             EXPECT_EQ(r.getDeviceWorkState().getDiskStatisticList()[0].getDiskId(), 1);
             EXPECT_TRUE(r.getDeviceWorkState().getAlarmInStatisticList().empty());
         }},
    });
    // Writing keeps the text as it was set. Only the presence of the exact attribute is checked,
    // not the whole output.
    EtHeartbeatReq coded;
    coded.setCommunicationVerifyCode("007aB");
    EXPECT_NE(written(coded).find("CommunicationVerifyCode=\"007aB\""), std::string::npos);
}

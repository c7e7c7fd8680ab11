// Device ports and service switches: DevicePort, ServerParameter,
// CommunicationParam and DeviceServiceParam.

#include <gtest/gtest.h>

#include "CommunicationParam.h"
#include "DevicePort.h"
#include "DeviceServiceParam.h"
#include "NetworkTestSupport.h"
#include "ServerParameter.h"

using namespace rt;

// Checks 16-bit port wrapping in DevicePort, how ServerParameter reads its nested DevicePort, and
// that copies keep their type ids.
TEST(ServicePorts, EdgeCases)
{
    // The 16-bit ports keep their low bits: 70000 becomes 4464 and -1 becomes 65535. RTSPPort is
    // preset to 554 and missing from the XML, so it reads 0.
    runReadCases<DevicePort>({
        {"ports keep their low 16 bits; a missing one reads 0", [](DevicePort& p) { p.setRTSPPort(554); },
         "<DevicePort DeviceId=\"d1\" HttpPort=\"70000\" ControlPort=\"-1\" TCPAVPort=\"8000\" />", true,
         [](const DevicePort& p) {
             EXPECT_EQ(p.getDeviceId(), "d1");
             EXPECT_EQ(p.getRTSPPort(), 0);
             EXPECT_EQ(p.getHttpPort(), 4464);
             EXPECT_EQ(p.getControlPort(), 65535);
             EXPECT_EQ(p.getTCPAVPort(), 8000);
         }},
    });

    // Presets nested ports whose values no XML below supplies, so a check can tell whether the
    // nested record was replaced.
    const auto nestedHttp8080 = [](ServerParameter& s) {
        DevicePort ports;
        ports.setHttpPort(8080);
        ports.setRTSPPort(554);
        s.setDevicePort(ports);
    };
    runReadCases<ServerParameter>({
        {"no DevicePort child keeps the nested ports", nestedHttp8080,
         "<ServerParameter DeviceId=\"1\" WebServicePort=\"65536\" Version=\"3.7\" NTPStartFlag=\"yes\" />", true,
         [](const ServerParameter& s) {
             EXPECT_EQ(s.getDeviceId(), "1");
             // 65536 wraps to 0, Version "3.7" reads only its integer part 3, and NTPStartFlag
             // "yes" reads false. Without a DevicePort child, the nested ports stay as preset.
             EXPECT_EQ(s.getWebServicePort(), 0);
             EXPECT_EQ(s.getVersion(), 3);
             EXPECT_FALSE(s.getNTPStartFlag());
             EXPECT_EQ(s.getDevicePort().getHttpPort(), 8080);
             EXPECT_EQ(s.getDevicePort().getRTSPPort(), 554);
         }},
        {"a DevicePort child replaces the nested ports whole; only the first is read", nestedHttp8080,
         "<ServerParameter AlarmCenterPort=\"8003\"><DevicePort DeviceId=\"2\" RTSPPort=\"555\" />"
         "<DevicePort HttpPort=\"81\" /></ServerParameter>",
         true,
         [](const ServerParameter& s) {
             EXPECT_EQ(s.getAlarmCenterPort(), 8003);
             // The top-level DeviceId is absent and reads "". The first DevicePort child replaces
             // the nested record whole: HttpPort goes from 8080 to 0 because that child lacks it,
             // and the second child's 81 is ignored.
             EXPECT_EQ(s.getDeviceId(), "");
             EXPECT_EQ(s.getDevicePort().getDeviceId(), "2");
             EXPECT_EQ(s.getDevicePort().getHttpPort(), 0);
             EXPECT_EQ(s.getDevicePort().getRTSPPort(), 555);
             // The nested record built from the child keeps DevicePort's type id, 111 as this test
             // expects.
             EXPECT_EQ(s.getDevicePort().getDomainType(), 111);
         }},
    });
    runReadCases<CommunicationParam>({
        {"missing flag reads 0", [](CommunicationParam& c) { c.setIPProtoFlag(2); }, "<CommunicationParam />", true,
         [](const CommunicationParam& c) { EXPECT_EQ(c.getIPProtoFlag(), 0); }},
    });
    runReadCases<DeviceServiceParam>({
        {"missing switch reads false", [](DeviceServiceParam& d) { d.setAlarmCenterStartFlag(true); },
         "<DeviceServiceParam />", true,
         [](const DeviceServiceParam& d) { EXPECT_FALSE(d.getAlarmCenterStartFlag()); }},
    });

    // A port of 65535 is written unsigned and survives the round trip.
    DevicePort top;
    top.setControlPort(65535);
    // A non-default reserve port is set as well, so the round trip covers a field beyond the one
    // checked by the find.
    top.setReservePort4(1);
    EXPECT_NE(written(top).find("ControlPort=\"65535\""), std::string::npos);
    nt::expectRoundTrip(top);

    // Copies take the nested ports; each record keeps its own type id.
    ServerParameter a;
    nestedHttp8080(a);
    ServerParameter b;
    // Assignment copies the nested ports, yet b keeps ServerParameter's type id 314 and its nested
    // record keeps 111, so both write the same text.
    b = a;
    EXPECT_EQ(b.getDomainType(), 314);
    EXPECT_EQ(b.getDevicePort().getDomainType(), 111);
    EXPECT_EQ(b.getDevicePort().getHttpPort(), 8080);
    EXPECT_EQ(written(b), written(a));
}

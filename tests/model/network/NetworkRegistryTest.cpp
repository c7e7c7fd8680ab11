// The area's registration and a round trip of every record of the area, and
// of the alarm action base that FTPParam derives from, through the registry
// (RegistryAreaTestSupport.h), from samples written out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkDomains.h"
#include "RegistryAreaTestSupport.h"

using namespace rt;

namespace {

// Used both as its own sample (138) and nested inside I3GPolicyParam (140), so the standalone and
// nested forms must write the same text apart from indentation.
const std::string kMessagePolicy =
    "<I3GMessageConnectPolicyParam EnableFlag=\"true\" ConnectMessagePhoneNO=\"+100\" ConnectMessageContent=\"up\" "
    "DisconnectMessagePhoneNO=\"+200\" DisconnectMessageContent=\"down\" />\n";

// Written with no leading tab. indentedLines(kTimePolicy, 1) shifts it one level when it is nested
// in the I3GPolicyParam sample, and it is also the standalone sample for 142.
const std::string kTimePolicy =
    "<I3GTimeConnectPolicyParam EnableFlag=\"true\" OnlineMode=\"2\">\n"
    "\t<ScheduleTimeParam>\n"
    "\t\t<ScheduleTimeList>\n"
    "\t\t\t<ScheduleTime WeekDay=\"1\" StartTime=\"0\" EndTime=\"3600\" />\n"
    "\t\t\t<ScheduleTime WeekDay=\"6\" StartTime=\"7200\" EndTime=\"86399\" />\n"
    "\t\t</ScheduleTimeList>\n"
    "\t</ScheduleTimeParam>\n"
    "</I3GTimeConnectPolicyParam>\n";

// Shared by the NetworkCardAbility sample (202) and the single entry in the NetworkAbility sample
// (199).
const std::string kCardAbility =
    "<NetworkCardAbility NetWorkCardId=\"0\" NetWorkCardType=\"1\" NetWorkCardName=\"eth0\" Description=\"Port\" "
    "SupportAlarm=\"false\" SupportIPConfigFlag=\"true\" SupportDHCPServerFlag=\"false\" "
    "SupportDHCPClientFlag=\"true\" SupportDNSConfigFlag=\"true\" SupportPOEConfigFlag=\"false\" />\n";

// Shared by the DevicePort sample (111) and the nested child of ServerParameter (314).
// ReservePort4 uses 65535, the largest 16-bit value.
const std::string kDevicePort =
    "<DevicePort DeviceId=\"1\" ControlPort=\"30001\" TCPAVPort=\"8000\" RTSPPort=\"554\" RTPPort=\"8004\" "
    "RTCPPort=\"8005\" RegisterPort=\"8006\" HttpPort=\"80\" ReservePort1=\"1\" ReservePort2=\"2\" "
    "ReservePort3=\"3\" ReservePort4=\"65535\" />\n";

// Shared by the PortMapping sample (1917) and the list inside DevicePortMappingParam (1918).
const std::string kPortMapping =
    "<PortMapping PortName=\"Web\" OutPort=\"8080\" OutPortIP=\"203.0.113.5\" WorkingFlag=\"true\" />\n";

// The static vector is built on the first call and returned by reference, so both tests below use
// the same samples.
const std::vector<RegistrySample>& networkSamples()
{
    // Each sample pairs a domain type number with its class name and the exact text written for
    // it, including tabs and trailing newlines. The samples are in ascending type order.
    // FTPParam's text begins with ActionType, ActionID and ActionName from its alarm action base,
    // and that base also has its own sample under 5058.
    static const std::vector<RegistrySample> all = {
        {28, "AlcatelSIPParam",
         "<AlcatelSIPParam ServIpAddress=\"10.2.2.2\" ServPort=\"5060\" ServDomainName=\"sip.example\" PuID=\"cam-1\" "
         "PuPW=\"pw1\" />\n"},
        {45, "AVStreamMulticastAddr",
         "<AVStreamMulticastAddr DeviceId=\"dev-1\" ChannelId=\"2\" MulticastIP=\"239.1.1.1\" MulticastPort=\"70000\" "
         "/>\n"},
        {55, "BonjourServiceParam", "<BonjourServiceParam BonjourEnableFlag=\"true\" />\n"},
        {56, "BroadcastParam",
         "<BroadcastParam BroadcastEnableFlag=\"true\" BroadcastPort=\"65535\" BroadcastInterval=\"10\" "
         "ReserveValue1=\"1\" ReserveValue2=\"-2\" ReserveValue3=\"3\" />\n"},
        {81, "CommunicationParam", "<CommunicationParam IPProtoFlag=\"2\" />\n"},
        {85, "CWMPParam",
         "<CWMPParam ACSUrl=\"http://acs.example/cwmp\" ACSIP=\"10.5.5.5\" ACSPort=\"7547\" ACSUserName=\"acs\" "
         "ACSPassword=\"acspw\" CPEUserName=\"cpe\" CPEPassword=\"cpepw\" CPEListenPort=\"7548\" "
         "CPERegisterID=\"reg-9\" InformPeriodic=\"3600\" />\n"},
        {90, "DDNSParam",
         "<DDNSParam DDNSEnableFlag=\"true\" DDNSProviderId=\"2\" DDNSAccounts=\"me\" DDNSDomainName=\"cam.example\" "
         "DDNSPassword=\"pw\" DDNSNetworkCardName=\"eth0\" />\n"},
        {92, "DDNSProvider", "<DDNSProvider ProviderId=\"3\" ProviderName=\"dyn\" HostName=\"members.example\" />\n"},
        {111, "DevicePort", kDevicePort},
        {118, "DeviceServiceParam", "<DeviceServiceParam AlarmCenterStartFlag=\"true\" />\n"},
        {134, "FTPParam",
         "<FTPParam ActionType=\"7\" ActionID=\"2\" ActionName=\"upload\" FTPEnableFlag=\"true\" "
         "FTPServerAddr=\"10.6.6.6\" FTPServerPort=\"21\" FTPUserName=\"ftp\" FTPPassword=\"ftppw\" "
         "FTPServerWorkPath=\"/snap\" IPProtoVer=\"2\" ImageQuality=\"3\" ImageNum=\"4\" ImageInterval=\"5\" />\n"},
        {135, "HeartbeatParam",
         "<HeartbeatParam HeartbeatEnableFlag=\"true\" HeartbeatServerIp=\"192.168.0.1\" HeartbeatServerPort=\"8000\" "
         "HeartbeatInterval=\"30\" HeartbeatAckTimeout=\"10\" HeartbeatTimeoutCount=\"3\" IPProtoVer=\"1\" />\n"},
        {137, "I3GAbilityParam", "<I3GAbilityParam SupportFlag=\"true\" GDeviceName=\"modem0\" />\n"},
        {138, "I3GMessageConnectPolicyParam", kMessagePolicy},
        {139, "I3GNetworkParam",
         "<I3GNetworkParam IP=\"10.64.0.2\" SubnetMask=\"255.255.255.252\" Gateway=\"10.64.0.1\" "
         "PrimaryDNS=\"8.8.8.8\" SpareDNS=\"8.8.4.4\" />\n"},
        {140, "I3GPolicyParam",
         "<I3GPolicyParam EnableFlag=\"true\">\n\t" + kMessagePolicy + indentedLines(kTimePolicy, 1) +
             "</I3GPolicyParam>\n"},
        {141, "I3GStateParam",
         "<I3GStateParam ConnectState=\"1\" Operator=\"op\" NetType=\"WCDMA\" SignalQuality=\"4\" SIMState=\"2\" />\n"},
        {142, "I3GTimeConnectPolicyParam", kTimePolicy},
        {147, "IPAddrSegment", "<IPAddrSegment IPProVer=\"1\" BeginIP=\"192.168.0.1\" EndIP=\"192.168.0.2\" />\n"},
        {150, "IPFilterParam",
         "<IPFilterParam EnableFlag=\"true\" FilterType=\"1\">\n\t<IPAddrList>\n"
         "\t\t<IPAddrSegment IPProVer=\"1\" BeginIP=\"192.168.0.1\" EndIP=\"192.168.0.2\" />\n"
         "\t\t<IPAddrSegment IPProVer=\"2\" BeginIP=\"fe80::1\" EndIP=\"fe80::9\" />\n"
         "\t</IPAddrList>\n</IPFilterParam>\n"},
        {195, "MTUParam", "<MTUParam MTUValue=\"1500\" />\n"},
        {196, "MulticastInfo",
         "<MulticastInfo Info1=\"a\" Info2=\"-2\" Info3=\"c\" Info4=\"d\" Info5=\"e\" Info6=\"f\" Info7=\"g\" "
         "Info8=\"h\" Info9=\"i\" Info10=\"j\" Info11=\"k\" Info12=\"l\" Info13=\"65535\" />\n"},
        {197, "MulticastParam",
         "<MulticastParam MulticastEnableFlag=\"true\" MulticastPort=\"5000\" MulticastInterval=\"10\" "
         "MulticastHostIP=\"234.5.6.7\" MulticastIPProtoVer=\"1\" />\n"},
        {199, "NetworkAbility",
         "<NetworkAbility NetworkCardNum=\"1\">\n\t<NetworkCardAbilityList>\n\t\t" + kCardAbility +
             "\t</NetworkCardAbilityList>\n</NetworkAbility>\n"},
        {202, "NetworkCardAbility", kCardAbility},
        {203, "NetworkCardStatus",
         "<NetworkCardStatus NetworkCardId=\"1\" ConnectStatus=\"1\" Speed=\"1000\" IPConflictedFlag=\"true\" "
         "State=\"2\" />\n"},
        {205, "NetworkParam",
         "<NetworkParam NetworkCardId=\"0\" WorkingType=\"0\" AutoGetIpFlag=\"false\" DhcpIp=\"0.0.0.0\" "
         "LocalIp=\"192.168.0.2\" LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.0.1\" AutoGetDNSFlag=\"false\" "
         "PrimaryDNSIp=\"192.168.0.1\" SpareDNSIp=\"0.0.0.0\" IPProtoVer=\"1\" />\n"},
        {206, "NTPParam",
         "<NTPParam NTPEnableFlag=\"true\" NTPIp=\"192.168.0.1\" NTPPort=\"123\" NTPRunTime=\"60\" IPProtoVer=\"1\" "
         "/>\n"},
        {224, "PPPoEParam", "<PPPoEParam PPPoEEnableFlag=\"true\" PPPoEUserName=\"dsl\" PPPoEPassword=\"dslpw\" />\n"},
        {314, "ServerParameter",
         "<ServerParameter DeviceId=\"1\" DeviceName=\"Camera\" Version=\"1\" ClientBroadcastPort=\"8002\" "
         "WebServicePort=\"80\" AlarmCenterPort=\"8003\" WorkingModeID=\"0\" LanguageID=\"1\" "
         "NTPStartFlag=\"false\">\n\t" + kDevicePort + "</ServerParameter>\n"},
        {347, "SystemServiceInfo",
         "<SystemServiceInfo FTPEnableFlag=\"false\" TelnetEnableFlag=\"true\" WebLanguageID=\"1\" />\n"},
        {362, "UploadPolicy",
         "<UploadPolicy UploadEnableFlag=\"true\" UploadServerIP=\"10.7.7.7\" UploadServerPort=\"9000\" "
         "IPProtoVer=\"1\" />\n"},
        {363, "UpnpServiceParam", "<UpnpServiceParam UpnpEnableFlag=\"true\" />\n"},
        {393, "Viss3XParam",
         "<Viss3XParam HttpServerIP=\"10.8.8.8\" HttpServerPort=\"8080\" PuID=\"cam-7\" PuPW=\"pupw\" />\n"},
        {394, "WebServerInfo", "<WebServerInfo WebServerPort=\"8080\" />\n"},
        {395, "WifiAbilityParam",
         "<WifiAbilityParam SupportFlag=\"true\" WifiDeviceName=\"WifiDevice\" WifiVersion=\"1\" Group=\"2\" "
         "BitPosition=\"3\" WorkValue=\"4\">\n"
         "\t<WifiSignalQualityList>\n"
         "\t\t<SignalQuality Id=\"1\" Minlevel=\"0\" Maxlevel=\"49\" />\n"
         "\t\t<SignalQuality Id=\"2\" Minlevel=\"50\" Maxlevel=\"100\" />\n"
         "\t</WifiSignalQualityList>\n"
         "</WifiAbilityParam>\n"},
        {396, "WifiHotspotParam", "<WifiHotspotParam SSID=\"home\" EncryptionType=\"WPA2\" SignalQuality=\"-67\" />\n"},
        {397, "WifiNetworkParam",
         "<WifiNetworkParam IP=\"192.168.1.20\" SubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" "
         "PrimaryDNS=\"192.168.1.1\" SpareDNS=\"8.8.8.8\" />\n"},
        {398, "WifiParam",
         "<WifiParam EnableFlag=\"true\" SSID=\"home\" Password=\"wifipw\" UseDynamicIPFlag=\"false\" "
         "StaticIP=\"192.168.1.20\" SubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" DNS=\"192.168.1.1\" />\n"},
        {399, "WifiStateParam", "<WifiStateParam ConnectState=\"1\" SignalQuality=\"3\" />\n"},
        {423, "P2PParam", "<P2PParam IsSupportP2P=\"true\" UUID=\"p2p-0001\" />\n"},
        {429, "Client8021x",
         "<Client8021x EnableFlag=\"true\" Version=\"2\" UserName=\"radius\" PassWord=\"radpw\" "
         "NetworkCardName=\"eth1\" />\n"},
        {1891, "DDNSInfo", "<DDNSInfo DDNSProviderId=\"4\" DDNSHostName=\"ddns.example\" DDNSCommand=\"update\" />\n"},
        {1913, "NetworkPrivilegeInfo",
         "<NetworkPrivilegeInfo EnableFlag=\"true\" WorkMode=\"1\">\n"
         "\t<IPBlackList>\n"
         "\t\t<IpRangeInfo BeginIpAddr=\"192.168.0.1\" EndIpAddr=\"192.168.255.255\" IpDescribeInfo=\"manager\" />\n"
         "\t</IPBlackList>\n"
         "\t<IPWhiteList />\n"
         "</NetworkPrivilegeInfo>\n"},
        {1914, "NetworkPrivilegeAbility", "<NetworkPrivilegeAbility SupportFlag=\"true\" />\n"},
        {1917, "PortMapping", kPortMapping},
        {1918, "DevicePortMappingParam",
         "<DevicePortMappingParam EnableFlag=\"true\" MapMode=\"2\">\n\t<PortMappingList>\n\t\t" + kPortMapping +
             "\t</PortMappingList>\n</DevicePortMappingParam>\n"},
        {1924, "RtspUrl", "<RtspUrl UrlRule=\"rtsp://ip:port/ch\" UrlExample=\"rtsp://10.0.0.2:554/1\" />\n"},
        {5021, "KorvelDDNSParam",
         "<KorvelDDNSParam DDNSEnableFlag=\"true\" DDNSDomainName=\"cam.korvel.example\" NetWorkCardName=\"eth0\" />\n"},
        {5028, "KorvelDDNSAbility",
         "<KorvelDDNSAbility IsSupportKorvelDDNS=\"true\" KorvelDDNSHostName=\"ddns.korvel.example\" />\n"},
        {5058, "AlarmActionParam", "<AlarmActionParam ActionType=\"7\" ActionID=\"1\" ActionName=\"ftp\" />\n"},
        {5221, "TranspondServiceParam", "<TranspondServiceParam ChannelId=\"1\" Status=\"2\" />\n"},
    };
    // 52 samples in all, one of which (5058) belongs to the alarm area.
    return all;
}

// The figures fit the samples: 52 samples minus the one from the alarm area leaves 51, and the two
// types in nestedOnly, which have no sample of their own here, bring that to 53.
const RegistryArea kNetworkArea{
    .area = DomainArea::Network,
    .registerDomains = registerNetworkDomains,
    .entries = 53,
    .nestedOnly = {427, 1912},
    .otherAreaSamples = 1,  // the alarm action base
};

} // namespace

TEST(NetworkRegistry, RegistrationMatchesTheTypeTable)
{
    // Checks this area's registrations against the table, using the same sample list that the
    // round-trip test uses.
    expectAreaRegistration(kNetworkArea, networkSamples());

    // The alarm action base is the alarm area's, listed there.
    const DomainRegistration* base = findDomainRegistration(5058);
    // ASSERT stops the test here, so base is not dereferenced when the lookup finds nothing.
    ASSERT_NE(base, nullptr);
    EXPECT_STREQ(base->className, "AlarmActionParam");
    // The type table places 5058 in the alarm area even though a sample for it appears in this
    // list, which is why otherAreaSamples is 1.
    EXPECT_EQ(findDomainTypeRow(5058)->area, DomainArea::Alarm);
}

TEST(NetworkRegistry, EveryRecordRoundTrips)
{
    // Each sample must read through the registry and write back as exactly the same text.
    expectAreaRoundTrips(kNetworkArea, networkSamples());
}

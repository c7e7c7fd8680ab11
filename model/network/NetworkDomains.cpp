#include "NetworkDomains.h"

#include "AVStreamMulticastAddr.h"
#include "AlcatelSIPParam.h"
#include "BonjourServiceParam.h"
#include "BroadcastParam.h"
#include "CWMPParam.h"
#include "Client8021x.h"
#include "CommunicationParam.h"
#include "DDNSInfo.h"
#include "DDNSParam.h"
#include "DDNSProvider.h"
#include "DevicePort.h"
#include "DevicePortMappingParam.h"
#include "DeviceServiceParam.h"
#include "FTPParam.h"
#include "HeartbeatParam.h"
#include "I3GAbilityParam.h"
#include "I3GMessageConnectPolicyParam.h"
#include "I3GNetworkParam.h"
#include "I3GPolicyParam.h"
#include "I3GStateParam.h"
#include "I3GTimeConnectPolicyParam.h"
#include "IPAddrSegment.h"
#include "IPFilterParam.h"
#include "IpRangeInfo.h"
#include "KorvelDDNSAbility.h"
#include "KorvelDDNSParam.h"
#include "MTUParam.h"
#include "MulticastInfo.h"
#include "MulticastParam.h"
#include "NTPParam.h"
#include "NetworkAbility.h"
#include "NetworkCardAbility.h"
#include "NetworkCardStatus.h"
#include "NetworkParam.h"
#include "NetworkPrivilegeAbility.h"
#include "NetworkPrivilegeInfo.h"
#include "P2PParam.h"
#include "PPPoEParam.h"
#include "PortMapping.h"
#include "RtspUrl.h"
#include "ServerParameter.h"
#include "SignalQuality.h"
#include "SystemServiceInfo.h"
#include "TranspondServiceParam.h"
#include "UploadPolicy.h"
#include "UpnpServiceParam.h"
#include "Viss3XParam.h"
#include "WebServerInfo.h"
#include "WifiAbilityParam.h"
#include "WifiHotspotParam.h"
#include "WifiNetworkParam.h"
#include "WifiParam.h"
#include "WifiStateParam.h"

void registerNetworkDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<AlcatelSIPParam, AVStreamMulticastAddr, BonjourServiceParam, BroadcastParam,
                              CommunicationParam, CWMPParam, DDNSParam, DDNSProvider, DevicePort,
                              DeviceServiceParam, FTPParam, HeartbeatParam, I3GAbilityParam,
                              I3GMessageConnectPolicyParam, I3GNetworkParam, I3GPolicyParam, I3GStateParam,
                              I3GTimeConnectPolicyParam, IPAddrSegment, IPFilterParam, MTUParam,
                              MulticastInfo, MulticastParam, NetworkAbility, NetworkCardAbility,
                              NetworkCardStatus, NetworkParam, NTPParam, PPPoEParam, ServerParameter,
                              SystemServiceInfo, UploadPolicy, UpnpServiceParam, Viss3XParam,
                              WebServerInfo, WifiAbilityParam, WifiHotspotParam, WifiNetworkParam,
                              WifiParam, WifiStateParam, P2PParam, Client8021x, DDNSInfo,
                              NetworkPrivilegeInfo, NetworkPrivilegeAbility, PortMapping,
                              DevicePortMappingParam, RtspUrl, KorvelDDNSParam, KorvelDDNSAbility,
                              TranspondServiceParam>(out);
    // Nested only: no row of the type table.
    appendDomainRegistrations<SignalQuality, IpRangeInfo>(out);
}

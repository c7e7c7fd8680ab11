/*
 * Holds Motify's decisions that need no dialog. chooseChangeRoute picks the first route from the
 * device type and isCurrentProtocolVersion. changeMatchingAdapter edits the adapter list that the
 * session route read, before that list is written back. deviceWebUrl builds the address a double
 * click opens.
 */
#include "ChangeRoutes.h"

#include "HostNetwork.h"

#include <arpa/inet.h>

namespace routes {

bool isCurrentProtocolVersion(const std::string& softwareVersion)
{
    // Texts of two characters or fewer, the empty text included, count as current, so a short
    // version never selects the older route.
    if (softwareVersion.size() <= 2) {
        return true;
    }
    const char first = softwareVersion[0];
    const char second = softwareVersion[1];
    // For example "V2.0.1" gives 'V' and '2' and so is older, while "V3.0" and "X1.2" stay
    // current.
    const bool olderFirst = first == 'v' || first == 'V' || first == 't' || first == 'T';
    const bool olderSecond = second == '1' || second == '2';
    return !(olderFirst && olderSecond);
}

ChangeRoute chooseChangeRoute(int deviceType, const std::string& softwareVersion)
{
    // The session-only type wins over any version text.
    if (deviceType == kSessionOnlyDeviceType) {
        return ChangeRoute::Session;
    }
    return isCurrentProtocolVersion(softwareVersion) ? ChangeRoute::SetNetworkMulticast
                                                     : ChangeRoute::OlderConfigure;
}

bool isCredentialsRefusal(int code)
{
    return code == kErrWrongCredentials || code == kErrWrongUserName || code == kErrWrongPassword;
}

int changeMatchingAdapter(const std::string& ip, std::vector<HostNetwork>& adapters, const FormNetwork& form)
{
    for (HostNetwork& adapter : adapters) {
        if (adapter.getLocalIp() != ip) {
            continue;
        }
        adapter.setDHCP(!form.fixedAddress);
        adapter.setGateway(form.gateway);
        adapter.setLocalIp(form.deviceIP);
        adapter.setLocalSubnetMask(form.subnetMask);
        adapter.setPrimaryDNSIp(form.primaryDNS);
        adapter.setSpareDNSIp(form.spareDNS);
        return 0;
    }
    return kErrNoMatchingAdapter;
}

std::optional<std::string> deviceWebUrl(const std::string& address, std::uint16_t webPort)
{
    std::string host;
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        host = address;
    } else if (inet_pton(AF_INET6, address.c_str(), &v6) == 1) {
        host = "[" + address + "]";
    } else {
        return std::nullopt;
    }
    std::string url = "http://" + host;
    if (webPort != 0 && webPort != 80) {
        url += ":" + std::to_string(webPort);
    }
    return url;
}

} // namespace routes

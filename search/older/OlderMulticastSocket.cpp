/*
 * Sets up and tears down multicast membership on a raw socket descriptor. initIPv6Receiver
 * resolves an interface from a local address, binds the wildcard address on the port, joins the
 * group there and sends on that interface. The two drop functions leave a group on the interface
 * the socket currently sends from. The interface lookup accepts a zone suffix ("address%name") or
 * otherwise matches the address against the system's interface list.
 */
#include "OlderMulticastSocket.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace older_net {

void dropIPv4Group(int fd, const char* group)
{
    ip_mreq request{};
    // A bad descriptor or group text that is not IPv4 returns quietly; nothing reports the
    // outcome.
    if (fd < 0 || ::inet_pton(AF_INET, group, &request.imr_multiaddr) != 1)
        return;
    socklen_t len = sizeof request.imr_interface;
    // When the sending interface cannot be read, INADDR_ANY leaves the choice of interface to the
    // kernel.
    if (::getsockopt(fd, IPPROTO_IP, IP_MULTICAST_IF, &request.imr_interface, &len) != 0)
        request.imr_interface.s_addr = htonl(INADDR_ANY);
    ::setsockopt(fd, IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof request);
}

unsigned ipv6InterfaceIndex(const std::string& localIp)
{
    std::string text = localIp;
    const std::size_t percent = text.find('%');
    if (percent != std::string::npos) {
        // A name after '%' wins when it names an interface; otherwise the suffix is cut and the
        // address part is looked up instead.
        const unsigned index = ::if_nametoindex(text.substr(percent + 1).c_str());
        if (index != 0)
            return index;
        text.resize(percent);
    }
    in6_addr wanted{};
    if (::inet_pton(AF_INET6, text.c_str(), &wanted) != 1)
        return 0;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return 0;
    unsigned index = 0;
    // The loop stops at the first interface whose IPv6 address equals the wanted one; 0 means none
    // matched.
    for (const ifaddrs* a = list; a != nullptr && index == 0; a = a->ifa_next) {
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET6)
            continue;
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
        if (std::memcmp(&in6->sin6_addr, &wanted, sizeof wanted) == 0)
            index = ::if_nametoindex(a->ifa_name);
    }
    ::freeifaddrs(list);
    return index;
}

bool initIPv6Receiver(int fd, const char* group, unsigned short port, const std::string& localIp)
{
    if (fd < 0)
        return false;
    const unsigned index = ipv6InterfaceIndex(localIp);
    // Index 0 means no interface was found, so the receiver is refused rather than joined on a
    // default interface.
    if (index == 0)
        return false;
    ipv6_mreq request{};
    if (::inet_pton(AF_INET6, group, &request.ipv6mr_multiaddr) != 1)
        return false;
    request.ipv6mr_interface = index;
    sockaddr_in6 any{};
    any.sin6_family = AF_INET6;
    any.sin6_addr = in6addr_any;
    any.sin6_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0)
        return false;
    if (::setsockopt(fd, IPPROTO_IPV6, IPV6_JOIN_GROUP, &request, sizeof request) != 0)
        return false;
    const int outIndex = static_cast<int>(index);
    const int zero = 0;
    // IPV6_MULTICAST_ALL set to 0 limits delivery to groups this socket itself joined.
    return ::setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &outIndex, sizeof outIndex) == 0
        && ::setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_ALL, &zero, sizeof zero) == 0;
}

void dropIPv6Group(int fd, const char* group)
{
    ipv6_mreq request{};
    if (fd < 0 || ::inet_pton(AF_INET6, group, &request.ipv6mr_multiaddr) != 1)
        return;
    int index = 0;
    socklen_t len = sizeof index;
    // If the sending interface cannot be read, index 0 lets the kernel pick the interface to leave
    // on.
    if (::getsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, &len) != 0)
        index = 0;
    request.ipv6mr_interface = static_cast<unsigned>(index);
    ::setsockopt(fd, IPPROTO_IPV6, IPV6_LEAVE_GROUP, &request, sizeof request);
}

} // namespace older_net

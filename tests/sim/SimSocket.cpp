/*
 * Thin UDP socket wrapper over POSIX calls that the simulated devices use for both unicast and
 * multicast. Text addresses are turned into socket addresses by toAddr, which also chooses the
 * family; open stores that family, and every later call (join, interface, loop, send) branches on
 * it. IPv6 multicast calls need an interface index, which interfaceOfIPv6 finds by scanning the
 * host's interface addresses. recvFrom polls before reading, so callers can wait with a timeout.
 */
#include "SimSocket.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sim {

namespace {

bool isIPv6Text(const std::string& ip)
{
    // Any colon marks the text as IPv6; dotted IPv4 text never contains one.
    return ip.find(':') != std::string::npos;
}

// An address for (ip, port); an empty ip is the IPv4 wildcard, "::" the IPv6 one.
bool toAddr(const std::string& ip, std::uint16_t port, sockaddr_storage& out, socklen_t& len)
{
    // Clearing the storage zeroes the unset fields, such as sin6_flowinfo and sin6_scope_id.
    std::memset(&out, 0, sizeof out);
    if (isIPv6Text(ip)) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&out);
        a->sin6_family = AF_INET6;
        a->sin6_port = htons(port);
        len = sizeof *a;
        return ::inet_pton(AF_INET6, ip.c_str(), &a->sin6_addr) == 1;
    }
    auto* a = reinterpret_cast<sockaddr_in*>(&out);
    a->sin_family = AF_INET;
    a->sin_port = htons(port);
    len = sizeof *a;
    if (ip.empty()) {
        a->sin_addr.s_addr = htonl(INADDR_ANY);
        return true;
    }
    return ::inet_pton(AF_INET, ip.c_str(), &a->sin_addr) == 1;
}

// The index of the interface that holds this IPv6 address; 0 when none does.
unsigned interfaceOfIPv6(const std::string& ip)
{
    in6_addr wanted{};
    if (::inet_pton(AF_INET6, ip.c_str(), &wanted) != 1)
        return 0;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return 0;
    unsigned index = 0;
    // The loop stops at the first interface holding the address; if if_nametoindex fails it
    // returns 0, and the scan goes on to later entries.
    for (const ifaddrs* a = list; a && index == 0; a = a->ifa_next) {
        if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET6
            && std::memcmp(&reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr, &wanted, sizeof wanted) == 0)
            index = ::if_nametoindex(a->ifa_name);
    }
    ::freeifaddrs(list);
    return index;
}

} // namespace

UdpSocket::~UdpSocket()
{
    close();
}

// The moved-from object is left with fd -1, so its destructor closes nothing and the descriptor
// has one owner.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : m_fd(other.m_fd), m_family(other.m_family)
{
    other.m_fd = -1;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        m_family = other.m_family;
        other.m_fd = -1;
    }
    return *this;
}

void UdpSocket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool UdpSocket::open(const std::string& bindIp, std::uint16_t port)
{
    // Closing first lets an object be reopened without leaking its old descriptor.
    close();
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!toAddr(bindIp, port, addr, len))
        return false;
    m_family = addr.ss_family;
    m_fd = ::socket(m_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        close();
        return false;
    }
    return true;
}

bool UdpSocket::joinGroup(const std::string& group, const std::string& adapterIp)
{
    const int zero = 0;
    if (m_family == AF_INET6) {
        ipv6_mreq request{};
        // An index of 0 means no interface holds adapterIp, and the join is refused instead of
        // leaving the kernel to choose an interface.
        request.ipv6mr_interface = interfaceOfIPv6(adapterIp);
        if (request.ipv6mr_interface == 0 || ::inet_pton(AF_INET6, group.c_str(), &request.ipv6mr_multiaddr) != 1
            || ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_JOIN_GROUP, &request, sizeof request) != 0)
            return false;
        // Failing to turn off multicast-all makes the whole join report false, even though the
        // membership was already added.
        return ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_MULTICAST_ALL, &zero, sizeof zero) == 0;
    }
    ip_mreq mreq{};
    if (::inet_pton(AF_INET, group.c_str(), &mreq.imr_multiaddr) != 1
        || ::inet_pton(AF_INET, adapterIp.c_str(), &mreq.imr_interface) != 1)
        return false;
    if (::setsockopt(m_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &mreq, sizeof mreq) != 0)
        return false;
    return ::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_ALL, &zero, sizeof zero) == 0;
}

bool UdpSocket::setMulticastInterface(const std::string& adapterIp)
{
    if (m_family == AF_INET6) {
        const int index = static_cast<int>(interfaceOfIPv6(adapterIp));
        return index != 0 && ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, sizeof index) == 0;
    }
    in_addr a{};
    if (::inet_pton(AF_INET, adapterIp.c_str(), &a) != 1)
        return false;
    return ::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_IF, &a, sizeof a) == 0;
}

bool UdpSocket::setMulticastLoop(bool on)
{
    if (m_family == AF_INET6) {
        const int v6 = on ? 1 : 0;
        return ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, &v6, sizeof v6) == 0;
    }
    // The IPv4 option takes an unsigned char and the IPv6 one takes an int, hence the two value
    // types.
    const unsigned char v = on ? 1 : 0;
    return ::setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_LOOP, &v, sizeof v) == 0;
}

bool UdpSocket::sendTo(const Bytes& bytes, const std::string& ip, std::uint16_t port)
{
    sockaddr_storage addr;
    socklen_t len = 0;
    // The destination family must match the socket's, so an IPv6 socket refuses an IPv4 address
    // before sendto is called.
    if (m_fd < 0 || !toAddr(ip, port, addr, len) || addr.ss_family != m_family)
        return false;
    // MSG_NOSIGNAL keeps a send error from raising SIGPIPE in the test process.
    const ssize_t n = ::sendto(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL,
                               reinterpret_cast<sockaddr*>(&addr), len);
    return n == static_cast<ssize_t>(bytes.size());
}

bool UdpSocket::recvFrom(Datagram& out, int timeoutMs)
{
    if (m_fd < 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    int rc;
    // A signal that interrupts poll restarts the wait with the full timeout, so the total wait can
    // exceed timeoutMs.
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    if (rc <= 0 || !(p.revents & POLLIN))
        return false;
    // The buffer is sized above the largest UDP payload and then cut down to the received length.
    out.bytes.resize(65536);
    sockaddr_storage from{};
    socklen_t fromLen = sizeof from;
    const ssize_t n = ::recvfrom(m_fd, out.bytes.data(), out.bytes.size(), 0,
                                 reinterpret_cast<sockaddr*>(&from), &fromLen);
    if (n < 0)
        return false;
    out.bytes.resize(static_cast<std::size_t>(n));
    char text[INET6_ADDRSTRLEN] = {};
    if (from.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&from);
        ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        out.fromPort = ntohs(a->sin6_port);
    } else {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&from);
        ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        out.fromPort = ntohs(a->sin_port);
    }
    out.fromIp = text;
    return true;
}

std::uint16_t UdpSocket::localPort() const
{
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 0;
    // Returns 0 on failure; after binding port 0 this gives the port the kernel chose.
    return a.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6*>(&a)->sin6_port)
                                   : ntohs(reinterpret_cast<const sockaddr_in*>(&a)->sin_port);
}

} // namespace sim

// The members of IPTool that list local addresses and resolve names; the
// literal checks and getInetAddr live in the domain library.

#include "IPTool.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "InetAddr.h"

namespace {

// Every address of one family on the local interfaces (in the calling
// thread's network namespace), in the system's order.
bool queryAddressList(int family, std::vector<sockaddr_storage>& out)
{
    // When getifaddrs fails the function returns false and `out` is left as it was; on success the
    // matching entries are appended after whatever `out` already holds.
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // Some interfaces list an entry with no address at all, so the null check must come before
        // the family is read.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != family)
            continue;
        sockaddr_storage entry{};
        // Only the bytes of the family's own address structure are copied, and the rest of the
        // zero-initialised storage stays zero.
        std::memcpy(&entry, it->ifa_addr, family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
        out.push_back(entry);
    }
    ::freeifaddrs(list);
    return true;
}

bool addressText(const sockaddr* address, std::string& text)
{
    // INET6_ADDRSTRLEN is large enough for the text of either family; any family other than
    // AF_INET is read as IPv6.
    char buffer[INET6_ADDRSTRLEN] = {};
    const void* raw = address->sa_family == AF_INET
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    if (::inet_ntop(address->sa_family, raw, buffer, sizeof buffer) == nullptr)
        return false;
    text = buffer;
    return true;
}

} // namespace

// Resolves the host's own name to IPv4 and takes the first result the resolver gives, not an
// interface from the local list; `out` must hold at least 16 bytes.
bool IPTool::getLocalIP(int /*unused*/, char* out)
{
    char host[257] = {};
    // Passing one byte less than the zeroed buffer keeps a terminating zero even when the name is
    // cut short.
    if (::gethostname(host, sizeof host - 1) != 0)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* results = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &results) != 0 || results == nullptr)
        return false;
    std::string text;
    const bool ok = addressText(results->ai_addr, text);
    ::freeaddrinfo(results);
    // A null `out` is checked only after the lookup, so the name is still resolved before false is
    // returned.
    if (!ok || out == nullptr)
        return false;
    std::memcpy(out, text.c_str(), text.size() + 1);   // at most 15 characters and the zero
    return true;
}

bool IPTool::enumIPList(int family)
{
    // The count is reset before anything else, so a call that fails at once leaves the list empty.
    m_count = 0;
    std::vector<sockaddr_storage> list;
    // Only 1 selects IPv4; every other value lists IPv6.
    const bool ipv4 = family == 1;
    if (!queryAddressList(ipv4 ? AF_INET : AF_INET6, list))
        return false;
    for (const auto& entry : list) {
        // Any addresses beyond kMaxAddresses are dropped without an error.
        if (m_count >= kMaxAddresses)
            break;
        const auto* address = reinterpret_cast<const sockaddr*>(&entry);
        std::string text;
        if (ipv4) {
            if (!addressText(address, text))
                continue;
        } else {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(&entry);
            // IPv6 loopback is left out, while an IPv4 loopback address stays in the list.
            if (IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr))
                continue;
            char host[129] = {};
            char service[21] = {};
            // One failed conversion ends the whole call with false, and the addresses already
            // stored stay counted.
            if (::getnameinfo(address, sizeof(sockaddr_in6), host, sizeof host, service, sizeof service,
                              NI_NUMERICHOST | NI_NUMERICSERV) != 0)
                return false;
            text = host;
        }
        // A text longer than kAddressTextLength is cut to that length; the slot's extra byte takes
        // the zero.
        const std::size_t length = text.size() < kAddressTextLength ? text.size() : kAddressTextLength;
        std::memcpy(m_addresses[m_count], text.data(), length);
        m_addresses[m_count][length] = '\0';
        ++m_count;
    }
    return true;
}

int IPTool::getEnumIPNum() const
{
    return m_count;
}

bool IPTool::getEnumIP(int index, char* out) const
{
    if (index < 0 || index >= m_count || out == nullptr)
        return false;
    // The whole slot width is copied, so `out` needs kAddressTextLength + 1 bytes even for a short
    // address.
    std::memcpy(out, m_addresses[index], kAddressTextLength + 1);
    return true;
}

bool IPTool::checkIPAddress(const char* text, int& version) const
{
    if (text == nullptr)
        return false;
    // On success `version` is 1 for IPv4 and 2 for IPv6; on false it is left unchanged.
    if (checkIPv4Address(text)) {
        version = 1;
        return true;
    }
    if (checkIPv6Address(text)) {
        version = 2;
        return true;
    }
    return false;
}

// Writes the binary digits most significant first, with no terminating zero, and returns how many
// it wrote: 5 writes "101" and returns 3, 0 writes nothing and returns 0, and a negative value
// returns -1.
int IPTool::dtob(int value, char* out)
{
    if (value < 0)
        return -1;
    int digits = 0;
    for (int v = value; v != 0; v >>= 1)
        ++digits;
    for (int i = 0; i < digits; ++i)
        out[i] = ((value >> (digits - 1 - i)) & 1) != 0 ? '1' : '0';
    return digits;
}

bool IPTool::getEthIP(int, char*)
{
    return true;
}

bool IPTool::get3GIP(int, char*)
{
    return true;
}

bool IPTool::getAdslIP(int, char*)
{
    return true;
}

bool IPTool::getIpv6Mask(int&)
{
    return true;
}

bool IPTool::getMacAddr(char*)
{
    return true;
}

/*
 * Builds the table of local adapters and keeps the process-wide source and address lookup. The
 * system source walks getifaddrs twice: the link entries of interfaces that are up become rows
 * with a type, and then each IPv4 entry is attached to the row its label names. The source is
 * created on first use and guarded by a mutex. Each helper reads a fresh table on every call and
 * keeps Ethernet rows only. The default lookup is either the installed one or a function that asks
 * the table by adapter name.
 */
#include "LocalAdapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if_arp.h>
#include <netpacket/packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

#include "AdapterAddressLookup.h"

namespace {

// Wireless-extensions request that only wireless interfaces answer.
constexpr unsigned long kGetWirelessName = 0x8B01;

bool isWireless(const std::string& name)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // If no socket can be made, the interface counts as not wireless, and so as Ethernet.
    if (fd < 0)
        return false;
    // Room for the wireless request (name and a 16-byte union).
    alignas(8) char request[64] = {};
    // The name is cut to IFNAMSIZ - 1, so the zeroed buffer always keeps a terminator.
    std::strncpy(request, name.c_str(), IFNAMSIZ - 1);
    const bool wireless = ::ioctl(fd, kGetWirelessName, request) == 0;
    ::close(fd);
    return wireless;
}

int adapterType(unsigned flags, unsigned short hardwareType, const std::string& name)
{
    if ((flags & IFF_LOOPBACK) != 0 || hardwareType == ARPHRD_LOOPBACK)
        return kAdapterTypeLoopback;
    if (hardwareType != ARPHRD_ETHER)
        return kAdapterTypeOther;
    return isWireless(name) ? kAdapterTypeWireless : kAdapterTypeEthernet;
}

// The interface an address entry belongs to: its label is the interface
// name, or the name, a colon and an alias.
bool labelOf(const std::string& label, const std::string& name)
{
    // "eth0:1" belongs to "eth0", but "eth01" does not, because the character after the prefix
    // must be a colon.
    return label == name || (label.size() > name.size() && label.compare(0, name.size(), name) == 0
                             && label[name.size()] == ':');
}

std::mutex& sourceMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<ILocalAdapterSource>& installedSource()
{
    // The shared pointer is returned by copy, so a caller's source stays alive even when another
    // is installed.
    static std::shared_ptr<ILocalAdapterSource> source;
    return source;
}

std::mutex& lookupMutex()
{
    static std::mutex m;
    return m;
}

AdapterAddressLookup& installedLookup()
{
    static AdapterAddressLookup lookup;
    return lookup;
}

} // namespace

bool SystemAdapterSource::readAdapters(std::vector<LocalAdapterInfo>& out)
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    std::vector<LocalAdapterInfo> table;
    // Interfaces come first, one link entry each, in index order.
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // Only link-layer entries create rows, so the IPv4 addresses of an interface that is down
        // or has no link entry find no row and are dropped.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_PACKET || it->ifa_name == nullptr)
            continue;
        if ((it->ifa_flags & IFF_UP) == 0)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
        LocalAdapterInfo adapter;
        adapter.name = it->ifa_name;
        adapter.type = adapterType(it->ifa_flags, link->sll_hatype, adapter.name);
        table.push_back(std::move(adapter));
    }
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET || it->ifa_name == nullptr)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) == nullptr)
            continue;
        for (auto& adapter : table) {
            // The loop stops at the first matching row, so each address goes to at most one
            // adapter.
            if (labelOf(it->ifa_name, adapter.name)) {
                adapter.ipv4Addresses.emplace_back(text);
                break;
            }
        }
    }
    ::freeifaddrs(list);
    // The table is built locally and appended only at the end; a failed getifaddrs returns before
    // `out` is touched.
    out.insert(out.end(), table.begin(), table.end());
    return true;
}

bool FixedAdapterSource::readAdapters(std::vector<LocalAdapterInfo>& out)
{
    out.insert(out.end(), m_adapters.begin(), m_adapters.end());
    return true;
}

void setLocalAdapterSource(std::shared_ptr<ILocalAdapterSource> source)
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    // A null source is kept as it is; the next localAdapterSource call then creates the system
    // source.
    installedSource() = std::move(source);
}

std::shared_ptr<ILocalAdapterSource> localAdapterSource()
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    // Creation happens under the same mutex, so concurrent first calls share one system source.
    if (!installedSource())
        installedSource() = std::make_shared<SystemAdapterSource>();
    return installedSource();
}

namespace {

// Appends the names of the Ethernet adapters of the table, in table order;
// with `addressedOnly`, only those that hold an IPv4 address.
void appendEthernetAdapterNames(std::vector<std::string>& names, bool addressedOnly)
{
    std::vector<LocalAdapterInfo> table;
    // The lock is released before readAdapters runs, and the returned copy keeps the source alive
    // while the table is read.
    if (!localAdapterSource()->readAdapters(table))
        return;
    for (const auto& adapter : table)
        if (adapter.type == kAdapterTypeEthernet && (!addressedOnly || !adapter.ipv4Addresses.empty()))
            names.push_back(adapter.name);
}

} // namespace

void getEthernetAdapterNames(std::vector<std::string>& names)
{
    appendEthernetAdapterNames(names, false);
}

void getAddressedEthernetAdapterNames(std::vector<std::string>& names)
{
    appendEthernetAdapterNames(names, true);
}

int getAdapterIPAddresses(const std::string& adapterName, int /*ipVersion*/, std::vector<std::string>& addresses)
{
    std::vector<LocalAdapterInfo> table;
    if (!localAdapterSource()->readAdapters(table))
        return 0;
    for (const auto& adapter : table) {
        // An adapter of another type with the same name adds nothing; the result is 0 whatever is
        // found.
        if (adapter.type == kAdapterTypeEthernet && adapter.name == adapterName) {
            addresses.insert(addresses.end(), adapter.ipv4Addresses.begin(), adapter.ipv4Addresses.end());
            break;
        }
    }
    return 0;
}

// The older-protocol classes take an adapter's addresses through a lookup;
// the process default asks the adapter table above.

void setDefaultAdapterAddressLookup(AdapterAddressLookup lookup)
{
    std::lock_guard<std::mutex> lock(lookupMutex());
    // Installing an empty lookup makes the default fall back to the table again.
    installedLookup() = std::move(lookup);
}

AdapterAddressLookup defaultAdapterAddressLookup()
{
    std::lock_guard<std::mutex> lock(lookupMutex());
    if (installedLookup())
        return installedLookup();
    // The fallback reads the table on each call, so it sees a source installed later.
    return [](const std::string& name) {
        std::vector<std::string> addresses;
        getAdapterIPAddresses(name, 1, addresses);
        return addresses;
    };
}

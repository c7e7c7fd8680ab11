#pragma once
// The local network adapters that the searchers work on.
//
// An adapter table lists every adapter with its name, its type and its IPv4
// addresses. The searchers use only Ethernet adapters (type 6). The table
// comes from an ILocalAdapterSource: by default the system's (getifaddrs),
// which counts as Ethernet every interface that is up, is not loopback and
// has an Ethernet hardware type (physical ports, veth ends, bridges, bonds,
// VLANs), except wireless interfaces. Tests install a source of their own
// (a fixed table, or the system source read inside a network namespace).

#include <memory>
#include <string>
#include <vector>

// Adapter types of the table.
inline constexpr int kAdapterTypeOther = 1;
inline constexpr int kAdapterTypeEthernet = 6;
inline constexpr int kAdapterTypeLoopback = 24;
inline constexpr int kAdapterTypeWireless = 71;

struct LocalAdapterInfo
{
    std::string name;
    int type = kAdapterTypeOther;
    // Dotted IPv4 texts, in the order the system lists them.
    std::vector<std::string> ipv4Addresses;
};

class ILocalAdapterSource
{
public:
    virtual ~ILocalAdapterSource() = default;
    // Appends the adapter table, in the system's order; false (and nothing
    // appended) when the table cannot be read.
    virtual bool readAdapters(std::vector<LocalAdapterInfo>& out) = 0;
};

// The system's table, read through getifaddrs in the network namespace of
// the calling thread.
class SystemAdapterSource : public ILocalAdapterSource
{
public:
    bool readAdapters(std::vector<LocalAdapterInfo>& out) override;
};

// A table given by the caller.
class FixedAdapterSource : public ILocalAdapterSource
{
public:
    explicit FixedAdapterSource(std::vector<LocalAdapterInfo> adapters) : m_adapters(std::move(adapters)) {}
    bool readAdapters(std::vector<LocalAdapterInfo>& out) override;

private:
    std::vector<LocalAdapterInfo> m_adapters;
};

// The process-wide source; a null source restores the system's.
void setLocalAdapterSource(std::shared_ptr<ILocalAdapterSource> source);
std::shared_ptr<ILocalAdapterSource> localAdapterSource();

// Appends the name of every Ethernet adapter, in table order. An unreadable
// table appends nothing.
void getEthernetAdapterNames(std::vector<std::string>& names);

// Appends the name of every Ethernet adapter that holds at least one IPv4
// address, in table order: the adapters the searches and the network change
// can work on. An Ethernet adapter without one (a bridge port, a bond member,
// a container's veth end, an IPv6-only port) is left out. An unreadable
// table appends nothing.
void getAddressedEthernetAdapterNames(std::vector<std::string>& names);

// Appends the IPv4 addresses of the first Ethernet adapter whose name equals
// `adapterName` exactly; the IP version is not used (the result is always
// IPv4). Returns 0 in every case: an empty list means no such adapter, or
// one without an address.
int getAdapterIPAddresses(const std::string& adapterName, int ipVersion, std::vector<std::string>& addresses);

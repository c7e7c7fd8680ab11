/*
 * Holds one adapter's network settings in fixed zero-terminated arrays. Text setters go through
 * copyRefusing, which refuses null or too long texts. The copy operations reuse those setters, and
 * equality compares the texts bounded by their arrays. reset gives the defaults, and both
 * constructors start from it.
 */
#include "DeviceNetwork.h"

#include <cstring>
#include <strings.h>

#include "FixedText.h"

namespace {

using fixed_text::copyRefusing;

// Texts of fixed arrays compare up to their terminator (at most the array).
template <std::size_t N>
bool sameText(const char (&a)[N], const char (&b)[N])
{
    // N bounds the comparison, so it stops at the array's end even without a terminator.
    return std::strncmp(a, b, N) == 0;
}

template <std::size_t N>
bool sameTextNoCase(const char (&a)[N], const char (&b)[N])
{
    // Same as sameText, but letter case is ignored.
    return ::strncasecmp(a, b, N) == 0;
}

} // namespace

DeviceNetwork::DeviceNetwork()
{
    reset();
}

DeviceNetwork::DeviceNetwork(const DeviceNetwork& other)
{
    // reset runs first because the assignment does not copy m_reserved; this way a copy's reserved
    // array is all zero.
    reset();
    *this = other;
}

DeviceNetwork::~DeviceNetwork() = default;

void DeviceNetwork::reset()
{
    // Every array is cleared in full, so an all-zero array reads as an empty text.
    std::memset(m_deviceId, 0, sizeof m_deviceId);
    std::memset(m_reserved, 0, sizeof m_reserved);
    std::memset(m_localIp, 0, sizeof m_localIp);
    std::memset(m_subnetMask, 0, sizeof m_subnetMask);
    std::memset(m_gateway, 0, sizeof m_gateway);
    std::memset(m_primaryDns, 0, sizeof m_primaryDns);
    std::memset(m_spareDns, 0, sizeof m_spareDns);
    m_netId = 0;
    m_autoGetIp = false;
    m_autoGetDns = false;
    m_controlPort = 0;
    m_registerPort = 0;
    m_httpPort = 0;
    m_ipProtoVer = 1;
    m_adapterType = 1;
}

DeviceNetwork& DeviceNetwork::operator=(const DeviceNetwork& other)
{
    // Self-assignment returns at once, without rewriting any field.
    if (this == &other)
        return *this;
    // Through the setters, in the record's order; the source's texts always
    // fit, so every setter succeeds. The array without accessors stays.
    setDeviceId(other.m_deviceId);
    setNetId(other.m_netId);
    setLocalIp(other.m_localIp);
    setLocalSubnetMask(other.m_subnetMask);
    setGateway(other.m_gateway);
    setPrimaryDNSIp(other.m_primaryDns);
    setSpareDNSIp(other.m_spareDns);
    setControlPort(other.m_controlPort);
    setRegisterPort(other.m_registerPort);
    setHttpPort(other.m_httpPort);
    setAutoGetIpFlag(other.m_autoGetIp);
    setAutoGetDNSFlag(other.m_autoGetDns);
    setIPProtoVer(other.m_ipProtoVer);
    setAdapterType(other.m_adapterType);
    return *this;
}

bool DeviceNetwork::operator==(const DeviceNetwork& other) const
{
    // m_reserved is not compared, so records that differ only there count as equal.
    return sameText(m_deviceId, other.m_deviceId)
        && m_netId == other.m_netId
        && m_autoGetIp == other.m_autoGetIp
        && sameTextNoCase(m_localIp, other.m_localIp)
        && sameTextNoCase(m_subnetMask, other.m_subnetMask)
        && sameTextNoCase(m_gateway, other.m_gateway)
        && m_autoGetDns == other.m_autoGetDns
        && sameTextNoCase(m_primaryDns, other.m_primaryDns)
        && sameTextNoCase(m_spareDns, other.m_spareDns)
        && m_controlPort == other.m_controlPort
        && m_registerPort == other.m_registerPort
        && m_httpPort == other.m_httpPort
        && m_ipProtoVer == other.m_ipProtoVer
        && m_adapterType == other.m_adapterType;
}

// copyRefusing takes at most the array size less one: for a 49-byte array, a text of 48 characters
// is stored and one of 49 is refused, leaving the field unchanged.
bool DeviceNetwork::setDeviceId(const char* id) { return copyRefusing(m_deviceId, id); }
bool DeviceNetwork::setLocalIp(const char* ip) { return copyRefusing(m_localIp, ip); }
bool DeviceNetwork::setLocalSubnetMask(const char* mask) { return copyRefusing(m_subnetMask, mask); }
bool DeviceNetwork::setGateway(const char* gateway) { return copyRefusing(m_gateway, gateway); }
bool DeviceNetwork::setPrimaryDNSIp(const char* ip) { return copyRefusing(m_primaryDns, ip); }
bool DeviceNetwork::setSpareDNSIp(const char* ip) { return copyRefusing(m_spareDns, ip); }

#pragma once
// One adapter's network settings of a device.

#include "DomainContainer.h"
#include "RecordDecl.h"

#define KV_HostNetwork_FIELDS(F)   \
    F(int32_t, NetId)              \
    F(int32_t, WorkingType)        \
    F(bool, DHCP)                  \
    F(std::string, LocalIp)        \
    F(std::string, LocalSubnetMask) \
    F(std::string, Gateway)        \
    F(std::string, PrimaryDNSIp)   \
    F(std::string, SpareDNSIp)     \
    F(int32_t, IPProtoVer)

KV_RECORD(HostNetwork, BaseDomain, 410, KV_HostNetwork_FIELDS)

// The HostNetwork list can be built from a vector of networks.
template <>
inline constexpr bool kDomainListFromVector<HostNetwork> = true;

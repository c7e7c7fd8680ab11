#pragma once
// One adapter's settings as an entity: the address fields of the core
// HostNetwork without WorkingType. Written under "HostNetwork", which a
// received body always turns into the core record: sent, never made from a body.

#include "RecordDecl.h"

#define KV_EtHostNetwork_FIELDS(F)  \
    F(int32_t, NetId)               \
    F(bool, DHCP)                   \
    F(std::string, LocalIp)         \
    F(std::string, LocalSubnetMask) \
    F(std::string, Gateway)         \
    F(std::string, PrimaryDNSIp)    \
    F(std::string, SpareDNSIp)      \
    F(int32_t, IPProtoVer)

KV_RECORD(EtHostNetwork, BaseDomain, 816, KV_EtHostNetwork_FIELDS)

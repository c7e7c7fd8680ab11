#pragma once
// The addresses of a device's 3G interface.

#include "RecordDecl.h"

#define KV_I3GNetworkParam_FIELDS(F) \
    F(std::string, IP)               \
    F(std::string, SubnetMask)       \
    F(std::string, Gateway)          \
    F(std::string, PrimaryDNS)       \
    F(std::string, SpareDNS)

KV_RECORD(I3GNetworkParam, BaseDomain, 139, KV_I3GNetworkParam_FIELDS)

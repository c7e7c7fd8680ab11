#pragma once
// The addresses of a device's Wi-Fi network.

#include "RecordDecl.h"

#define KV_WifiNetworkParam_FIELDS(F) \
    F(std::string, IP)                \
    F(std::string, SubnetMask)        \
    F(std::string, Gateway)           \
    F(std::string, PrimaryDNS)        \
    F(std::string, SpareDNS)

KV_RECORD(WifiNetworkParam, BaseDomain, 397, KV_WifiNetworkParam_FIELDS)

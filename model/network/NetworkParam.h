#pragma once
// The address settings of one network interface of a device. The interface
// is "NetworkCardId" here, unlike "NetWorkCardId" of NetworkCardAbility.

#include "RecordDecl.h"

#define KV_NetworkParam_FIELDS(F)   \
    F(int32_t, NetworkCardId)       \
    F(int32_t, WorkingType)         \
    F(bool, AutoGetIpFlag)          \
    F(std::string, DhcpIp)          \
    F(std::string, LocalIp)         \
    F(std::string, LocalSubnetMask) \
    F(std::string, Gateway)         \
    F(bool, AutoGetDNSFlag)         \
    F(std::string, PrimaryDNSIp)    \
    F(std::string, SpareDNSIp)      \
    F(int32_t, IPProtoVer)

KV_RECORD(NetworkParam, BaseDomain, 205, KV_NetworkParam_FIELDS)

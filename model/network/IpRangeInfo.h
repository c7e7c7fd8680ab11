#pragma once
// One address range of a network privilege list. It travels only inside
// NetworkPrivilegeInfo and is read strictly.

#include "RecordDecl.h"

#define KV_IpRangeInfo_FIELDS(F)   \
    F(std::string, BeginIpAddr)    \
    F(std::string, EndIpAddr)      \
    F(std::string, IpDescribeInfo)

KV_RECORD(IpRangeInfo, BaseDomain, 1912, KV_IpRangeInfo_FIELDS)

#pragma once
// The network access privilege setting: switch, work mode, a blacklist and a
// whitelist of ranges. Read strictly: both lists are required, and a range
// that fails fails the record and keeps that list held.

#include "RecordDecl.h"
#include "IpRangeInfo.h"

#define KV_NetworkPrivilegeInfo_FIELDS(F)                                             \
    F(bool, EnableFlag)                                                               \
    F(int32_t, WorkMode)                                                              \
    F(std::vector<IpRangeInfo>, IPBlackList, kv::failIfMissing, kv::propagateFailure) \
    F(std::vector<IpRangeInfo>, IPWhiteList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(NetworkPrivilegeInfo, BaseDomain, 1913, KV_NetworkPrivilegeInfo_FIELDS)

#pragma once
// An IP address filter: switch, filter type and the segments under
// "IPAddrList" (a missing list empties it).

#include "RecordDecl.h"
#include "IPAddrSegment.h"

#define KV_IPFilterParam_FIELDS(F)            \
    F(bool, EnableFlag)                       \
    F(int32_t, FilterType)                    \
    F(std::vector<IPAddrSegment>, IPAddrList)

KV_RECORD(IPFilterParam, BaseDomain, 150, KV_IPFilterParam_FIELDS)

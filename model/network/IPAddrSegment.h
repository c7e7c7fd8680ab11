#pragma once
// One address segment of an IP filter (its version is "IPProVer").

#include "RecordDecl.h"

#define KV_IPAddrSegment_FIELDS(F) \
    F(int32_t, IPProVer)           \
    F(std::string, BeginIP)        \
    F(std::string, EndIP)

KV_RECORD(IPAddrSegment, BaseDomain, 147, KV_IPAddrSegment_FIELDS)

#pragma once
// An address request: address type, IP version and link type.

#include "RecordDecl.h"

#define KV_EtAddressReq_FIELDS(F) \
    F(int32_t, AddressType)       \
    F(int32_t, IPProtoVer)        \
    F(int32_t, LinkType)

KV_RECORD(EtAddressReq, BaseDomain, 819, KV_EtAddressReq_FIELDS)

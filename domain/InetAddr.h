#pragma once
// A network endpoint: address text, port and IP version (1 IPv4, 2 IPv6,
// 0 unset). Written as the attributes IP, PORT, IPProtoVer; the port setter
// keeps the low 16 bits of what it is given.

#include "RecordDecl.h"

#define KV_InetAddr_FIELDS(F) \
    F(std::string, IP)        \
    F(uint16_t, PORT)         \
    F(int32_t, IPProtoVer)

KV_RECORD_BEGIN(InetAddr, BaseDomain, 144, KV_InetAddr_FIELDS)
    // Same type id, byte-equal IP texts, equal ports and versions.
    bool operator==(const InetAddr& other) const;
KV_RECORD_END(InetAddr)

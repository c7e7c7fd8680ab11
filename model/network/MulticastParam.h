#pragma once
// A device's multicast sending: switch, port, interval, address and its IP
// version.

#include "RecordDecl.h"

#define KV_MulticastParam_FIELDS(F) \
    F(bool, MulticastEnableFlag)    \
    F(uint16_t, MulticastPort)      \
    F(int32_t, MulticastInterval)   \
    F(std::string, MulticastHostIP) \
    F(int32_t, MulticastIPProtoVer)

KV_RECORD(MulticastParam, BaseDomain, 197, KV_MulticastParam_FIELDS)

#pragma once
// A device's broadcast sending: switch, port, interval and three reserved
// values carried as they come.

#include "RecordDecl.h"

#define KV_BroadcastParam_FIELDS(F) \
    F(bool, BroadcastEnableFlag)    \
    F(uint16_t, BroadcastPort)      \
    F(int32_t, BroadcastInterval)   \
    F(int32_t, ReserveValue1)       \
    F(int32_t, ReserveValue2)       \
    F(int32_t, ReserveValue3)

KV_RECORD(BroadcastParam, BaseDomain, 56, KV_BroadcastParam_FIELDS)

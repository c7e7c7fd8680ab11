#pragma once
// The live state of one network interface: link, speed, address conflict.

#include "RecordDecl.h"

#define KV_NetworkCardStatus_FIELDS(F) \
    F(int32_t, NetworkCardId)          \
    F(int32_t, ConnectStatus)          \
    F(int32_t, Speed)                  \
    F(bool, IPConflictedFlag)          \
    F(int32_t, State)

KV_RECORD(NetworkCardStatus, BaseDomain, 203, KV_NetworkCardStatus_FIELDS)

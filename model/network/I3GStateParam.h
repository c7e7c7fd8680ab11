#pragma once
// The state of a device's 3G link, as the device's codes and texts.

#include "RecordDecl.h"

#define KV_I3GStateParam_FIELDS(F) \
    F(int32_t, ConnectState)       \
    F(std::string, Operator)       \
    F(std::string, NetType)        \
    F(int32_t, SignalQuality)      \
    F(int32_t, SIMState)

KV_RECORD(I3GStateParam, BaseDomain, 141, KV_I3GStateParam_FIELDS)

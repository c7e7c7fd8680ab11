#pragma once
// The Wi-Fi connection state and signal quality, as the device's codes.

#include "RecordDecl.h"

#define KV_WifiStateParam_FIELDS(F) \
    F(int32_t, ConnectState)        \
    F(int32_t, SignalQuality)

KV_RECORD(WifiStateParam, BaseDomain, 399, KV_WifiStateParam_FIELDS)

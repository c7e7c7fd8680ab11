#pragma once
// What a device's Wi-Fi offers. The six values are attributes; the levels are
// the one child, "WifiSignalQualityList" of "SignalQuality" items (a missing
// list empties it).

#include "RecordDecl.h"
#include "SignalQuality.h"

#define KV_WifiAbilityParam_FIELDS(F)                    \
    F(bool, SupportFlag)                                 \
    F(std::string, WifiDeviceName)                       \
    F(int32_t, WifiVersion)                              \
    F(std::vector<SignalQuality>, WifiSignalQualityList) \
    F(int32_t, Group)                                    \
    F(int32_t, BitPosition)                              \
    F(int32_t, WorkValue)

KV_RECORD(WifiAbilityParam, BaseDomain, 395, KV_WifiAbilityParam_FIELDS)

#pragma once
// One signal-quality level of a device's Wi-Fi. It travels only inside
// WifiAbilityParam.

#include "RecordDecl.h"

#define KV_SignalQuality_FIELDS(F) \
    F(int32_t, Id)                 \
    F(int32_t, Minlevel)           \
    F(int32_t, Maxlevel)

KV_RECORD(SignalQuality, BaseDomain, 427, KV_SignalQuality_FIELDS)

#pragma once
// Infrared settings: mode, near, middle and far power, brightness mode.

#include "RecordDecl.h"

#define KV_EtInfraredParam_FIELDS(F) \
    F(int32_t, Mode)                 \
    F(int32_t, Near)                 \
    F(int32_t, Middle)               \
    F(int32_t, Far)                  \
    F(int32_t, BrightnessMode)

KV_RECORD(EtInfraredParam, BaseDomain, 1123, KV_EtInfraredParam_FIELDS)

#pragma once
// A camera's privacy mask limits: largest number of masks, mask size and type.

#include "RecordDecl.h"

#define KV_BlindAbilityConfigure_FIELDS(F) \
    F(int32_t, MaxBlindAreaNum)            \
    F(int32_t, BlindWidth)                 \
    F(int32_t, BlindHeight)                \
    F(int32_t, BlindType)

KV_RECORD(BlindAbilityConfigure, BaseDomain, 50, KV_BlindAbilityConfigure_FIELDS)

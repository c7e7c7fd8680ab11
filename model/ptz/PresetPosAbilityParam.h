#pragma once
// The preset ability: the range of preset ids, the most presets and whether
// presets are offered. Travels only inside a PTZAbilityParam.

#include "RecordDecl.h"

#define KV_PresetPosAbilityParam_FIELDS(F) \
    F(int32_t, IDRangeFrom)                \
    F(int32_t, IDRangeTo)                  \
    F(int32_t, MaxPresetNum)               \
    F(bool, Enable)

KV_RECORD(PresetPosAbilityParam, BaseDomain, 1883, KV_PresetPosAbilityParam_FIELDS)

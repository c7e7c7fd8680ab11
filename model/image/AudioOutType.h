#pragma once
// One audio output type of a device: number, name and volume range. A missing
// volume bound leaves the bound as it was.

#include "RecordDecl.h"

#define KV_AudioOutType_FIELDS(F)                   \
    F(int32_t, AudioOutTypeId)                      \
    F(std::string, AudioOutTypeName)                \
    F(int32_t, AudioOutVolMax, kv::ifPresent)       \
    F(int32_t, AudioOutVolMin, kv::ifPresent)

KV_RECORD(AudioOutType, BaseDomain, 38, KV_AudioOutType_FIELDS)

#pragma once
// One audio input type of a device: number, name and volume range. A missing
// volume bound leaves the bound as it was.

#include "RecordDecl.h"

#define KV_AudioInType_FIELDS(F)                    \
    F(int32_t, AudioInTypeId)                       \
    F(std::string, AudioInTypeName)                 \
    F(int32_t, AudioInVolMax, kv::ifPresent)        \
    F(int32_t, AudioInVolMin, kv::ifPresent)

KV_RECORD(AudioInType, BaseDomain, 37, KV_AudioInType_FIELDS)

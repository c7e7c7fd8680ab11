#pragma once
// Whether a device supports audio input, and its audio input types. Nested
// only, by the hardware information.

#include "AudioInType.h"
#include "RecordDecl.h"

#define KV_AudioInTypeAbility_FIELDS(F) \
    F(bool, SupportFlag)                \
    F(std::vector<AudioInType>, AudioInTypeList)

KV_RECORD(AudioInTypeAbility, BaseDomain, 1811, KV_AudioInTypeAbility_FIELDS)

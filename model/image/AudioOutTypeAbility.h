#pragma once
// Whether a device supports audio output, and its audio output types. Nested
// only, by the hardware information.

#include "AudioOutType.h"
#include "RecordDecl.h"

#define KV_AudioOutTypeAbility_FIELDS(F) \
    F(bool, SupportFlag)                 \
    F(std::vector<AudioOutType>, AudioOutTypeList)

KV_RECORD(AudioOutTypeAbility, BaseDomain, 1812, KV_AudioOutTypeAbility_FIELDS)

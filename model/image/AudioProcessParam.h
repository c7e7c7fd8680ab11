#pragma once
// One kind of audio processing of a module and whether it is on. Nested only,
// in the list of an audio-processing module.

#include "RecordDecl.h"

#define KV_AudioProcessParam_FIELDS(F) \
    F(int32_t, ProcessType)            \
    F(bool, Enable)

KV_RECORD(AudioProcessParam, BaseDomain, 1890, KV_AudioProcessParam_FIELDS)

#pragma once
// One audio encoding and one audio decoding as the audio-video ability tree
// lists them: number, type, mode and description. The two share one field
// list; they travel only inside that tree.

#include "RecordDecl.h"

#define KV_AudioCodecTypeParam_FIELDS(F) \
    F(int32_t, Id)                       \
    F(int32_t, Type)                     \
    F(int32_t, Mode)                     \
    F(std::string, Description)

KV_RECORD(AudioEncodeTypeParam, BaseDomain, 1854, KV_AudioCodecTypeParam_FIELDS)
KV_RECORD(AudioDecodeTypeParam, BaseDomain, 1853, KV_AudioCodecTypeParam_FIELDS)

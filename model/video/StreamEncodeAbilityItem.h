#pragma once
// One encoder type at one resolution; the resolution id is text here.
// Travels only inside a stream's encode abilities.

#include "RecordDecl.h"

#define KV_StreamEncodeAbilityItem_FIELDS(F) \
    F(int32_t, VideoEncoderType)             \
    F(std::string, ResolutionId)

KV_RECORD(StreamEncodeAbilityItem, BaseDomain, 1856, KV_StreamEncodeAbilityItem_FIELDS)

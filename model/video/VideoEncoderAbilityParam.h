#pragma once
// One encoder and what it supports: type, name, total encode ability, the
// encode levels (one comma-joined attribute) and one parameter item per
// resolution. On the element the total encode ability comes second, after the
// type. Travels only inside the encoder ability configuration.

#include "RecordDecl.h"
#include "VideoEncoderParamItem.h"

#define KV_VideoEncoderAbilityParam_FIELDS(F)                        \
    F(int32_t, EncoderType)                                          \
    F(std::string, EncoderName)                                      \
    F(std::vector<int32_t>, EncodeLevelList, kv::csv)                \
    F(int32_t, VideoEncodeTotleAbility)                              \
    F(std::vector<VideoEncoderParamItem>, VideoEncoderParamItemList)

KV_RECORD(VideoEncoderAbilityParam, BaseDomain, 1866, KV_VideoEncoderAbilityParam_FIELDS)

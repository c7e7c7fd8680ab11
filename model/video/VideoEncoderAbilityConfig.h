#pragma once
// The encoder abilities of a device: version, reset flag and one entry per
// encoder.

#include "RecordDecl.h"
#include "VideoEncoderAbilityParam.h"

#define KV_VideoEncoderAbilityConfig_FIELDS(F)                             \
    F(int32_t, Version)                                                    \
    F(bool, ResetFlag)                                                     \
    F(std::vector<VideoEncoderAbilityParam>, VideoEncoderAbilityParamList)

KV_RECORD(VideoEncoderAbilityConfig, BaseDomain, 1865, KV_VideoEncoderAbilityConfig_FIELDS)

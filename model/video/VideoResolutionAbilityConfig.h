#pragma once
// The video systems of a device and the resolution abilities it offers.

#include "RecordDecl.h"
#include "VideoResolutionAbilityParam.h"
#include "VideoSystem.h"

#define KV_VideoResolutionAbilityConfig_FIELDS(F)                                \
    F(std::vector<VideoSystem>, VideoSystemList)                                 \
    F(std::vector<VideoResolutionAbilityParam>, VideoResolutionAbilityParamList)

KV_RECORD(VideoResolutionAbilityConfig, BaseDomain, 1862, KV_VideoResolutionAbilityConfig_FIELDS)

#pragma once
// The items of one resolution. Travels only inside the resolution ability
// configuration.

#include "RecordDecl.h"
#include "VideoResolutionAbilityParamItem.h"

#define KV_VideoResolutionAbilityParam_FIELDS(F)                                         \
    F(int32_t, ResolutionId)                                                             \
    F(std::vector<VideoResolutionAbilityParamItem>, VideoResolutionAbilityParamItemList)

KV_RECORD(VideoResolutionAbilityParam, BaseDomain, 1863, KV_VideoResolutionAbilityParam_FIELDS)

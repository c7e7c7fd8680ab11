#pragma once
// The video encoding ability of a device, one entry per channel.

#include "RecordDecl.h"
#include "VideoAbilityParam.h"

#define KV_VideoAbility_FIELDS(F)                            \
    F(std::vector<VideoAbilityParam>, VideoAbilityParamList)

KV_RECORD(VideoAbility, BaseDomain, 369, KV_VideoAbility_FIELDS)

#pragma once
// The audio-video abilities of a device: one ability per camera.

#include "AVAbility.h"
#include "RecordDecl.h"

#define KV_AVAbilityConfig_FIELDS(F)         \
    F(std::vector<AVAbility>, AVAbilityList)

KV_RECORD(AVAbilityConfig, BaseDomain, 1850, KV_AVAbilityConfig_FIELDS)

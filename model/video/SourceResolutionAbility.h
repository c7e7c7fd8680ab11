#pragma once
// One source resolution ability: resolution number, source resolution
// number and mode.

#include "RecordDecl.h"

#define KV_SourceResolutionAbility_FIELDS(F) \
    F(int32_t, ResolutionId)                 \
    F(int32_t, SourceResolutionId)           \
    F(int32_t, Mode)

KV_RECORD(SourceResolutionAbility, BaseDomain, 334, KV_SourceResolutionAbility_FIELDS)

#pragma once
// Two vertical limit positions of a PTZ unit. Travels only inside a
// PTZAbilityParam.

#include "RecordDecl.h"

#define KV_VerticalMaxPositionParam_FIELDS(F) \
    F(int32_t, VerticalMaxPositionMost)       \
    F(int32_t, VerticalMaxPositionMore)

KV_RECORD(VerticalMaxPositionParam, BaseDomain, 1882, KV_VerticalMaxPositionParam_FIELDS)

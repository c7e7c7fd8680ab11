#pragma once
// The largest optical magnification of a PTZ unit, nominal and real.

#include "RecordDecl.h"

#define KV_MaxOpticalMagnificationParam_FIELDS(F) \
    F(int32_t, MaxOpticalMagnification)           \
    F(int32_t, MaxRealOpticalMagnification)

KV_RECORD(MaxOpticalMagnificationParam, BaseDomain, 1875, KV_MaxOpticalMagnificationParam_FIELDS)

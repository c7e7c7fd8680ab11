#pragma once
// The selected fisheye mount type.

#include "RecordDecl.h"

#define KV_FisheyeMountParam_FIELDS(F) F(int32_t, FisheyeMountType)

KV_RECORD(FisheyeMountParam, BaseDomain, 4504, KV_FisheyeMountParam_FIELDS)

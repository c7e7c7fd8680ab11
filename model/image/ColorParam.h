#pragma once
// A colour with alpha, its components spelled out. Nested by a privacy mask
// under the tag "Color".

#include "RecordDecl.h"

#define KV_ColorParam_FIELDS(F) \
    F(int32_t, Red)             \
    F(int32_t, Green)           \
    F(int32_t, Blue)            \
    F(int32_t, Alpha)

KV_RECORD(ColorParam, BaseDomain, 79, KV_ColorParam_FIELDS)

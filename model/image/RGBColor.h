#pragma once
// A colour of three components "R", "G" and "B". Nested by the global OSD
// settings, the OSD font ability and the privacy mask types.

#include "RecordDecl.h"

#define KV_RGBColor_FIELDS(F) \
    F(int32_t, R)             \
    F(int32_t, G)             \
    F(int32_t, B)

KV_RECORD(RGBColor, BaseDomain, 292, KV_RGBColor_FIELDS)

#pragma once
// A rectangle: its top-left corner and its size. Nested by privacy masks,
// OSD canvases and region-of-interest encoding.

#include "RecordDecl.h"

#define KV_AreaParam_FIELDS(F) \
    F(int32_t, TopX)           \
    F(int32_t, TopY)           \
    F(int32_t, Width)          \
    F(int32_t, Height)

KV_RECORD(AreaParam, BaseDomain, 29, KV_AreaParam_FIELDS)

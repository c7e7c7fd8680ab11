#pragma once
// The rectangle of one window on one display.

#include "RecordDecl.h"

#define KV_LayoutVDRectInfo_FIELDS(F) \
    F(int32_t, DisplayId)             \
    F(int32_t, WindowId)              \
    F(int32_t, x)                     \
    F(int32_t, y)                     \
    F(int32_t, width)                 \
    F(int32_t, height)

KV_RECORD(LayoutVDRectInfo, BaseDomain, 5300, KV_LayoutVDRectInfo_FIELDS)

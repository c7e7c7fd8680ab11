#pragma once
// A PTZ position: pan, tilt, optical and digital zoom, day and night focus,
// and the PTZ unit. Nested by the operation snapshot and by privacy masks.

#include "RecordDecl.h"

#define KV_PTZPointParam_FIELDS(F) \
    F(int32_t, PanPosion)          \
    F(int32_t, TiltPosion)         \
    F(int32_t, ZoomValue)          \
    F(int32_t, DZoomValue)         \
    F(int32_t, DayFocusValue)      \
    F(int32_t, NightFocusValue)    \
    F(int32_t, PTZID)

KV_RECORD(PTZPointParam, BaseDomain, 247, KV_PTZPointParam_FIELDS)

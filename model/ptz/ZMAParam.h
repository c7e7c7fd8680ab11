#pragma once
// Zoom, magnification and the pan and tilt angles of a PTZ unit.

#include "RecordDecl.h"

#define KV_ZMAParam_FIELDS(F) \
    F(int32_t, Zoom)          \
    F(int32_t, Magnify)       \
    F(int32_t, PanAngle)      \
    F(int32_t, TiltAngle)

KV_RECORD(ZMAParam, BaseDomain, 404, KV_ZMAParam_FIELDS)

#pragma once
// One rectangle of a detection area.

#include "RecordDecl.h"

#define KV_DetectionArea_FIELDS(F) \
    F(int32_t, TopX)               \
    F(int32_t, TopY)               \
    F(int32_t, Width)              \
    F(int32_t, High)

KV_RECORD(DetectionArea, BaseDomain, 95, KV_DetectionArea_FIELDS)

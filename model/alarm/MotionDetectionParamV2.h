#pragma once
// Motion detection over a cell grid. The grid travels as the child
// "DetectionArea" (a cell bitmap, not a rectangle); a missing child or one
// that does not decode keeps the grid.

#include "DetectionAreaV2.h"
#include "RecordDecl.h"

#define KV_MotionDetectionParamV2_FIELDS(F) \
    F(int32_t, CheckBlockNum)               \
    F(int32_t, Sensitivity)                 \
    F(DetectionAreaV2, DetectionArea)

KV_RECORD(MotionDetectionParamV2, BaseDomain, 194, KV_MotionDetectionParamV2_FIELDS)

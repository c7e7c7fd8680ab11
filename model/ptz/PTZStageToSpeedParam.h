#pragma once
// One row of a speed table: a stage and its pan and tilt speeds.

#include "RecordDecl.h"

#define KV_PTZStageToSpeedParam_FIELDS(F) \
    F(int32_t, Stage)                     \
    F(int32_t, PanSpeed)                  \
    F(int32_t, TiltSpeed)

KV_RECORD(PTZStageToSpeedParam, BaseDomain, 255, KV_PTZStageToSpeedParam_FIELDS)

#pragma once
// Which configuration changed: alarm inputs, camera masks, motion detection.
// The flags are numbers, not bools.

#include "RecordDecl.h"

#define KV_ConfigChangeFlag_FIELDS(F)  \
    F(int32_t, AlarmInputChangeFlag)   \
    F(int32_t, CameraMaskChangeFlag)   \
    F(int32_t, MotionDetectChangeFlag)

KV_RECORD(ConfigChangeFlag, BaseDomain, 83, KV_ConfigChangeFlag_FIELDS)

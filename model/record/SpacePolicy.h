#pragma once
// How much disk space a camera's recordings may take; the two shares are
// percentages as 32-bit floats, passed on unclamped.

#include "RecordDecl.h"

#define KV_SpacePolicy_FIELDS(F)                 \
    F(int32_t, CameraId)                         \
    F(int32_t, MaxDiskSize)                      \
    F(float, ScheduleRecordDiskSizePercent)      \
    F(float, AlarmRecordDiskSizePercent)

KV_RECORD(SpacePolicy, BaseDomain, 335, KV_SpacePolicy_FIELDS)

#pragma once
// The sensitivity range and grid sizes of a channel's motion detection, as
// the video stream settings carry them ("Height", where
// MotionDetectionAbility says "High").

#include "RecordDecl.h"

#define KV_MotionDetectionAbilityConfigure_FIELDS(F) \
    F(int32_t, MinSensitivity)                       \
    F(int32_t, MaxSensitivity)                       \
    F(int32_t, MaxWidthCellNumber)                   \
    F(int32_t, MaxHeightCellNumber)                  \
    F(int32_t, DefaultSensitivity)                   \
    F(int32_t, DefaultWidthCellNumber)               \
    F(int32_t, DefaultHeightCellNumber)

KV_RECORD(MotionDetectionAbilityConfigure, BaseDomain, 189, KV_MotionDetectionAbilityConfigure_FIELDS)

#pragma once
// What a channel's motion detection offers: sensitivity range and cell grid
// sizes. MotionDetectionStreamID is 1 unless the element says otherwise.

#include "RecordDecl.h"

#define KV_MotionDetectionAbility_FIELDS(F)                       \
    F(int32_t, MotionDetectionStreamID, kv::def(1), kv::fallback(1)) \
    F(int32_t, MaxSensitivity)                                    \
    F(int32_t, MinSensitivity)                                    \
    F(int32_t, DefaultSensitivity)                                \
    F(int32_t, DefaultWidthCellNumber)                            \
    F(int32_t, DefaultHighCellNumber)                             \
    F(int32_t, MaxWidthCellNumber)                                \
    F(int32_t, MinWidthCellNumber)                                \
    F(int32_t, MaxHighCellNumber)                                 \
    F(int32_t, MinHighCellNumber)

KV_RECORD(MotionDetectionAbility, BaseDomain, 188, KV_MotionDetectionAbility_FIELDS)

/*
 * Declares CameraId plus five adjustment values, all plain 32-bit numbers without defaults or read
 * options.
 */
#pragma once
// The picture adjustment of one camera.

#include "RecordDecl.h"

#define KV_VideoQuality_FIELDS(F) \
    F(int32_t, CameraId)          \
    F(int32_t, Contrast)          \
    F(int32_t, Brightness)        \
    F(int32_t, Hue)               \
    F(int32_t, Saturation)        \
    F(int32_t, Sharpness)

KV_RECORD(VideoQuality, BaseDomain, 385, KV_VideoQuality_FIELDS)

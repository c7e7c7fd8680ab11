#pragma once
// The on-screen display font of one stream of a camera: the font, a colour
// with alpha, a second colour with alpha ("Red1" ...) and the inverse flag.

#include "RecordDecl.h"

#define KV_VideoOSDFont_FIELDS(F) \
    F(int32_t, CameraID)          \
    F(int32_t, StreamID)          \
    F(int32_t, FontID)            \
    F(int32_t, Red)               \
    F(int32_t, Green)             \
    F(int32_t, Blue)              \
    F(int32_t, Alpha)             \
    F(int32_t, Red1)              \
    F(int32_t, Green1)            \
    F(int32_t, Blue1)             \
    F(int32_t, Alpha1)            \
    F(bool, InverseFlag)

KV_RECORD(VideoOSDFont, BaseDomain, 380, KV_VideoOSDFont_FIELDS)

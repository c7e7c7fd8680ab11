#pragma once
// One dewarp mode of a fisheye video mode, and whether its view can move.

#include "RecordDecl.h"

#define KV_FisheyeDewarpMode_FIELDS(F) \
    F(int32_t, DewarpMode)             \
    F(bool, Moveable)

KV_RECORD(FisheyeDewarpMode, BaseDomain, 4501, KV_FisheyeDewarpMode_FIELDS)

#pragma once
// The selected fisheye dewarping: version, video mode and dewarp mode.

#include "RecordDecl.h"

#define KV_FisheyeDewarpModeParam_FIELDS(F) \
    F(int32_t, VersionId)                   \
    F(int32_t, FisheyeVideoMode)            \
    F(int32_t, DewarpMode)

KV_RECORD(FisheyeDewarpModeParam, BaseDomain, 4502, KV_FisheyeDewarpModeParam_FIELDS)

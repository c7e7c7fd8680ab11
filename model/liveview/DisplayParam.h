#pragma once
// A decoder's display parameters: frame mode, display type and frame rate.

#include "RecordDecl.h"

#define KV_DisplayParam_FIELDS(F) \
    F(int32_t, FrameMode)         \
    F(int32_t, DisplayType)       \
    F(int32_t, FrameRate)

KV_RECORD(DisplayParam, BaseDomain, 128, KV_DisplayParam_FIELDS)

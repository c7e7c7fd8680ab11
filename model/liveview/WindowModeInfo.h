#pragma once
// One window mode of the live view.

#include "RecordDecl.h"

#define KV_WindowModeInfo_FIELDS(F) \
    F(int32_t, WindowMode)

KV_RECORD(WindowModeInfo, BaseDomain, 400, KV_WindowModeInfo_FIELDS)

#pragma once
// The live-video rate of one window (the element and its third attribute are
// both "LiveVideoRate").

#include "RecordDecl.h"

#define KV_LiveVideoRate_FIELDS(F) \
    F(int32_t, DisplayId)          \
    F(int32_t, WindowId)           \
    F(int32_t, LiveVideoRate)

KV_RECORD(LiveVideoRate, BaseDomain, 5303, KV_LiveVideoRate_FIELDS)

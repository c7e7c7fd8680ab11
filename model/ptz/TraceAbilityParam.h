#pragma once
// The track limits of a PTZ unit: longest track, most commands, the id
// range and whether tracks are offered.

#include "RecordDecl.h"

#define KV_TraceAbilityParam_FIELDS(F) \
    F(int32_t, TraceMaxSecond)         \
    F(int32_t, TraceMaxCmdNum)         \
    F(int32_t, TraceBeginID)           \
    F(int32_t, TraceEndID)             \
    F(bool, Enable)

KV_RECORD(TraceAbilityParam, BaseDomain, 358, KV_TraceAbilityParam_FIELDS)

#pragma once
// One on-screen display item of a PTZ unit: type, show time and position.
// Travels only in the OSD list of a PTZAbilityParam.

#include "RecordDecl.h"

#define KV_PTZOSDParam_FIELDS(F) \
    F(int32_t, OSDType)          \
    F(int32_t, ShowTime)         \
    F(int32_t, X)                \
    F(int32_t, Y)

KV_RECORD(PTZOSDParam, BaseDomain, 244, KV_PTZOSDParam_FIELDS)

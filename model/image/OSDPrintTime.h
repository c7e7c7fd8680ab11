#pragma once
// The time-print setting of a device's on-screen display.

#include "RecordDecl.h"

#define KV_OSDPrintTime_FIELDS(F) \
    F(int32_t, OSDType)           \
    F(int32_t, Time)

KV_RECORD(OSDPrintTime, BaseDomain, 218, KV_OSDPrintTime_FIELDS)

#pragma once
// One resolution a monitor can show: its id, name, input type and size.

#include "RecordDecl.h"

#define KV_MonitorResolution_FIELDS(F) \
    F(int32_t, ResolutionId)           \
    F(std::string, ResolutionName)     \
    F(int32_t, InputType)              \
    F(int32_t, Width)                  \
    F(int32_t, Height)

KV_RECORD(MonitorResolution, BaseDomain, 185, KV_MonitorResolution_FIELDS)

#pragma once
// One monitor's settings: its id, its type and the id of its resolution.

#include "RecordDecl.h"

#define KV_MonitorParam_FIELDS(F) \
    F(int32_t, MonitorId)         \
    F(int32_t, MonitorType)       \
    F(int32_t, MonitorResolutionID)

KV_RECORD(MonitorParam, BaseDomain, 184, KV_MonitorParam_FIELDS)

#pragma once
// What one monitor can show: its id and its resolutions (child
// "MonitorResolutionList", written also when empty; a missing one reads as
// none). The recorder's device ability nests a list of it.

#include "MonitorResolution.h"
#include "RecordDecl.h"

#define KV_MonitorAbility_FIELDS(F) \
    F(int32_t, MonitorId)           \
    F(std::vector<MonitorResolution>, MonitorResolutionList)

KV_RECORD(MonitorAbility, BaseDomain, 183, KV_MonitorAbility_FIELDS)

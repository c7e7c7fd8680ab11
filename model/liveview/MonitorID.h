#pragma once
// One monitor number: the element "MonitorID" bearing the attribute
// "MonitorID".

#include "RecordDecl.h"

#define KV_MonitorID_FIELDS(F) \
    F(int32_t, MonitorID)

KV_RECORD(MonitorID, BaseDomain, 5048, KV_MonitorID_FIELDS)

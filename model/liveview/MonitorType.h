#pragma once
// One kind of monitor: type id and name.

#include "RecordDecl.h"

#define KV_MonitorType_FIELDS(F) \
    F(int32_t, TypeId)           \
    F(std::string, TypeName)

KV_RECORD(MonitorType, BaseDomain, 186, KV_MonitorType_FIELDS)

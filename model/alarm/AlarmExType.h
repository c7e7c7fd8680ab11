#pragma once
// An extended alarm type: a major and a minor type with a name.

#include "RecordDecl.h"

#define KV_AlarmExType_FIELDS(F) \
    F(int32_t, MajorType)        \
    F(int32_t, MinorType)        \
    F(std::string, AlarmExTypeName)

KV_RECORD(AlarmExType, BaseDomain, 4, KV_AlarmExType_FIELDS)

#pragma once
// One alarm, named by its type code and identifier ("AlarmType" is an int
// here, not the AlarmType record).

#include "RecordDecl.h"

#define KV_AlarmEvent_FIELDS(F) \
    F(int32_t, AlarmType)       \
    F(int32_t, AlarmId)

KV_RECORD(AlarmEvent, BaseDomain, 3, KV_AlarmEvent_FIELDS)

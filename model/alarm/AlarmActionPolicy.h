#pragma once
// One alarm and the actions it starts (child "NVRAlarmActionList"; a missing
// child empties the actions).

#include "NVRAlarmAction.h"
#include "RecordDecl.h"

#define KV_AlarmActionPolicy_FIELDS(F) \
    F(int32_t, AlarmType)              \
    F(int32_t, AlarmId)                \
    F(std::vector<NVRAlarmAction>, NVRAlarmActionList)

KV_RECORD(AlarmActionPolicy, BaseDomain, 5001, KV_AlarmActionPolicy_FIELDS)

#pragma once
// A request to stop an alarm: its type and source.

#include "RecordDecl.h"

#define KV_EtAlarmStop_FIELDS(F) \
    F(int32_t, AlarmType)        \
    F(int32_t, AlarmSourceId)

KV_RECORD(EtAlarmStop, BaseDomain, 1057, KV_EtAlarmStop_FIELDS)

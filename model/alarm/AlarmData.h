#pragma once
// The notification of one alarm: source, time, type, event type, code, flag.

#include "RecordDecl.h"

#define KV_AlarmData_FIELDS(F)     \
    F(int32_t, AlarmSourceId)      \
    F(std::string, AlarmSourceName)\
    F(int32_t, AlarmTime)          \
    F(int32_t, AlarmType)          \
    F(int32_t, EventType)          \
    F(int32_t, AlarmCode)          \
    F(int32_t, AlarmFlag)

KV_RECORD(AlarmData, BaseDomain, 2, KV_AlarmData_FIELDS)

#pragma once
// A manual alarm: its type, source and status.

#include "RecordDecl.h"

#define KV_ManualAlarmParam_FIELDS(F) \
    F(int32_t, AlarmMajorType)        \
    F(int32_t, AlarmMinorType)        \
    F(int32_t, AlarmSourceId)         \
    F(int32_t, AlarmSourceType)       \
    F(int32_t, AlarmStatus)

KV_RECORD(ManualAlarmParam, BaseDomain, 419, KV_ManualAlarmParam_FIELDS)

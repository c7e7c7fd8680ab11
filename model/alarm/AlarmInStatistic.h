#pragma once
// The current status of an alarm input and the time of its last alarm. The
// status is a byte: reading keeps the low 8 bits of the number.

#include "RecordDecl.h"

#define KV_AlarmInStatistic_FIELDS(F) \
    F(int32_t, AlarmInId)             \
    F(uint8_t, AlarmInStatus)         \
    F(int32_t, LastAlarmTime)

KV_RECORD(AlarmInStatistic, BaseDomain, 11, KV_AlarmInStatistic_FIELDS)

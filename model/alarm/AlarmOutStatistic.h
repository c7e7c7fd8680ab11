#pragma once
// The current status of an alarm output and the time of its last alarm. The
// status is a byte: reading keeps the low 8 bits of the number.

#include "RecordDecl.h"

#define KV_AlarmOutStatistic_FIELDS(F) \
    F(int32_t, AlarmOutId)             \
    F(uint8_t, AlarmOutStatus)         \
    F(int32_t, LastAlarmTime)

KV_RECORD(AlarmOutStatistic, BaseDomain, 18, KV_AlarmOutStatistic_FIELDS)

/*
 * Adds four alarm-output fields to the AlarmActionParam base. Only AlarmOutSignal has a starting
 * value, 1.
 */
#pragma once
// Driving an alarm output (ActionType 1 after construction).

#include "AlarmActionParam.h"

#define KV_IOAlarmOutActionParam_FIELDS(F)   \
    F(int32_t, AlarmOutSignal, kv::def(1))   \
    F(int32_t, AlarmOutMode)                 \
    F(float, AlarmOutFrequency)              \
    F(int32_t, AlarmTime)

KV_RECORD(IOAlarmOutActionParam, AlarmActionParam, 5059, KV_IOAlarmOutActionParam_FIELDS)

#pragma once
// An alarm output driven by a camera's or recorder's alarm.

#include "AlarmActionParam.h"

#define KV_AlarmOutAction_FIELDS(F) \
    F(std::string, DeviceId)        \
    F(int32_t, AlarmOutId)          \
    F(int32_t, AlarmOutFlag)        \
    F(int32_t, EventTypeId)         \
    F(int32_t, AlarmTime)

KV_RECORD(AlarmOutAction, AlarmActionParam, 15, KV_AlarmOutAction_FIELDS)

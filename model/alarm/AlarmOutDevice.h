#pragma once
// The settings of one alarm output. The times are plain numbers.

#include "RecordDecl.h"

#define KV_AlarmOutDevice_FIELDS(F) \
    F(int32_t, AlarmOutId)          \
    F(std::string, AlarmOutName)    \
    F(int32_t, AlarmValidSignal)    \
    F(int32_t, AlarmMode)           \
    F(float, AlarmOutFrequency)     \
    F(int32_t, AlarmTime)           \
    F(int32_t, ActivatedStartTime)  \
    F(int32_t, ActivatedEndTime)

KV_RECORD(AlarmOutDevice, BaseDomain, 16, KV_AlarmOutDevice_FIELDS)

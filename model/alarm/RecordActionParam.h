#pragma once
// Starting a recording (ActionType 4 after construction).

#include "AlarmActionParam.h"

#define KV_RecordActionParam_FIELDS(F) \
    F(bool, PreRecordFlag)             \
    F(int32_t, DelayRecordTime)

KV_RECORD(RecordActionParam, AlarmActionParam, 5060, KV_RecordActionParam_FIELDS)

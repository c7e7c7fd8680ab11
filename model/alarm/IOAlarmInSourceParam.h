#pragma once
// An alarm input as alarm source (SourceType 1 after construction).

#include "AlarmSourceParam.h"

#define KV_IOAlarmInSourceParam_FIELDS(F) F(int32_t, ValidLevel)

KV_RECORD(IOAlarmInSourceParam, AlarmSourceParam, 5055, KV_IOAlarmInSourceParam_FIELDS)

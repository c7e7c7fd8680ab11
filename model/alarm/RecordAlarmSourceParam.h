#pragma once
// Recording as alarm source, naming its disk.

#include "AlarmSourceParam.h"

#define KV_RecordAlarmSourceParam_FIELDS(F) F(int32_t, DiskID)

KV_RECORD(RecordAlarmSourceParam, AlarmSourceParam, 5088, KV_RecordAlarmSourceParam_FIELDS)

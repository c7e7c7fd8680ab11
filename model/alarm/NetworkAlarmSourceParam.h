#pragma once
// The network as alarm source (SourceType 5 after construction).

#include "AlarmSourceParam.h"

#define KV_NetworkAlarmSourceParam_FIELDS(F)

KV_RECORD(NetworkAlarmSourceParam, AlarmSourceParam, 5094, KV_NetworkAlarmSourceParam_FIELDS)

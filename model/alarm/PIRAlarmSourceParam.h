#pragma once
// The passive infrared sensor as alarm source (SourceType 22 after
// construction). Travels only inside PIRAlarmEvent.

#include "AlarmSourceParam.h"

#define KV_PIRAlarmSourceParam_FIELDS(F)

KV_RECORD(PIRAlarmSourceParam, AlarmSourceParam, 5107, KV_PIRAlarmSourceParam_FIELDS)

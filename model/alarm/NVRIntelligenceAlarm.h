#pragma once
// The recorder's video analytics as alarm source. Its list items are tagged
// "SessionParam".

#include "AlarmSourceParam.h"

#define KV_NVRIntelligenceAlarm_FIELDS(F)

KV_RECORD(NVRIntelligenceAlarm, AlarmSourceParam, 5014, KV_NVRIntelligenceAlarm_FIELDS)

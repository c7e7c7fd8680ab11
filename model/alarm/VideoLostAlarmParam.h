#pragma once
// Video loss as alarm source. Its list items are tagged "SessionParam".

#include "AlarmSourceParam.h"

#define KV_VideoLostAlarmParam_FIELDS(F)

KV_RECORD(VideoLostAlarmParam, AlarmSourceParam, 5020, KV_VideoLostAlarmParam_FIELDS)

#pragma once
// Scheduled recording: switch, kind and weekly schedule.

#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

#define KV_ScheduleRecordPolicy_FIELDS(F)     \
    F(bool, ScheduleRecordOpen)               \
    F(int32_t, ScheduleRecordType)            \
    F(ScheduleTimeParam, ScheduleTimeParam)

KV_RECORD(ScheduleRecordPolicy, BaseDomain, 305, KV_ScheduleRecordPolicy_FIELDS)

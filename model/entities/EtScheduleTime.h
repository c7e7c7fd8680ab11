#pragma once
// One entry of a recording policy's weekly schedule: the week day and the
// start and end of the segment.
//
// Written under "ScheduleTime" (and "ScheduleTimeList"), names that received
// bodies always give the maintenance area's ScheduleTime: this record is
// written into bodies and read only through its own mapper (and as the items
// of EtRecordPolicy's schedule).

#include "RecordDecl.h"

#define KV_EtScheduleTime_FIELDS(F) \
    F(int32_t, WeekDay)             \
    F(int32_t, StartTime)           \
    F(int32_t, EndTime)

KV_RECORD(EtScheduleTime, BaseDomain, 805, KV_EtScheduleTime_FIELDS)

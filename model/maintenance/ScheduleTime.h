#pragma once
// One time segment of a week: day of the week, start and end. The element
// name "ScheduleTime" (and "ScheduleTimeList") always makes this record, never
// the protocol entity that writes the same name.

#include "RecordDecl.h"

#define KV_ScheduleTime_FIELDS(F) \
    F(int32_t, WeekDay)           \
    F(int32_t, StartTime)         \
    F(int32_t, EndTime)

KV_RECORD(ScheduleTime, BaseDomain, 414, KV_ScheduleTime_FIELDS)

#pragma once
// A weekly schedule: the schedule of the whole domain model, written as the
// child "ScheduleTimeList" with one "ScheduleTime" per segment. A missing
// child empties the schedule.

#include "RecordDecl.h"
#include "ScheduleTime.h"

#define KV_ScheduleTimeParam_FIELDS(F) F(std::vector<ScheduleTime>, ScheduleTimeList)

KV_RECORD(ScheduleTimeParam, BaseDomain, 309, KV_ScheduleTimeParam_FIELDS)

#pragma once
// A week day with its time segments (child "ScheduleTimeList").

#include "RecordDecl.h"
#include "ScheduleTime.h"

#define KV_ScheduleWeek_FIELDS(F) \
    F(int32_t, WeekDay)           \
    F(std::vector<ScheduleTime>, ScheduleTimeList)

KV_RECORD(ScheduleWeek, BaseDomain, 308, KV_ScheduleWeek_FIELDS)

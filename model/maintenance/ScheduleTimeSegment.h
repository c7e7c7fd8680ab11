#pragma once
// A time segment without a day: begin and end.

#include "RecordDecl.h"

#define KV_ScheduleTimeSegment_FIELDS(F) \
    F(int32_t, BeginTime)                \
    F(int32_t, EndTime)

KV_RECORD(ScheduleTimeSegment, BaseDomain, 310, KV_ScheduleTimeSegment_FIELDS)

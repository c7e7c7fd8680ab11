// Weekly schedules: ScheduleTime, ScheduleTimeParam, ScheduleWeek and
// ScheduleTimeSegment.

#include "RecordImpl.h"
#include "ScheduleTime.h"
#include "ScheduleTimeParam.h"
#include "ScheduleTimeSegment.h"
#include "ScheduleWeek.h"

// Each KV_RECORD_IMPL takes the same field macro as its header's KV_RECORD, so a field added to a
// header reaches both declaration and implementation.
KV_RECORD_IMPL(ScheduleTime, KV_ScheduleTime_FIELDS)
KV_RECORD_IMPL(ScheduleTimeParam, KV_ScheduleTimeParam_FIELDS)
KV_RECORD_IMPL(ScheduleWeek, KV_ScheduleWeek_FIELDS)
KV_RECORD_IMPL(ScheduleTimeSegment, KV_ScheduleTimeSegment_FIELDS)

#pragma once
// Where a recorder's alarm comes from and when it is armed: the base of the
// alarm source records. The armed schedule travels as the child "AlarmTime";
// a missing child keeps the schedule.

#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

#define KV_AlarmSourceParam_FIELDS(F) \
    F(int32_t, SourceType)            \
    F(int32_t, SourceID)              \
    F(std::string, SourceName)        \
    F(bool, EnableFlag)               \
    F(ScheduleTimeParam, AlarmTime)   \
    F(int32_t, AlarmInterval)

KV_RECORD(AlarmSourceParam, BaseDomain, 5054, KV_AlarmSourceParam_FIELDS)

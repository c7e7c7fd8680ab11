/*
 * Record 814, one entry of the extended alarm log: source, major and minor type, begin and end
 * times, and a description.
 */
#pragma once
// One record of the extended alarm log.

#include "RecordDecl.h"

#define KV_EtAlarmInfoExRecordSet_FIELDS(F) \
    F(int32_t, AlarmSourceId)               \
    F(int32_t, MajorType)                   \
    F(int32_t, MinorType)                   \
    F(int32_t, AlarmBeginTime)              \
    F(int32_t, AlarmEndTime)                \
    F(std::string, Description)

KV_RECORD(EtAlarmInfoExRecordSet, BaseDomain, 814, KV_EtAlarmInfoExRecordSet_FIELDS)

#pragma once
// A recording policy: the schedule switch and record type (attribute
// "ScheduleReocrdType", spelt so on the wire), channel, stream, days kept,
// audio and overwrite flags, the disk group, and the weekly schedule as the
// child "ScheduleTimeList" of "EtScheduleTime" items (always written, empty
// too; a missing child empties the schedule, a failing item keeps the items
// read before it).
//
// Written under "RecordPolicy" (and "RecordPolicyList"), names that received
// bodies always give the recording area's RecordPolicy: this record is
// written into bodies and read only through its own mapper.

#include "EtScheduleTime.h"
#include "RecordDecl.h"

#define KV_EtRecordPolicy_FIELDS(F)                  \
    F(bool, ScheduleRecordOpenFlag)                  \
    F(int32_t, ScheduleReocrdType)                   \
    F(int32_t, ChannelId)                            \
    F(int32_t, StreamId)                             \
    F(int32_t, SaveDays)                             \
    F(bool, AudioOpenFlag)                           \
    F(bool, CycleWriteFlag)                          \
    F(int32_t, DiskGroupId)                          \
    F(std::vector<EtScheduleTime>, ScheduleTimeList)

KV_RECORD(EtRecordPolicy, BaseDomain, 804, KV_EtRecordPolicy_FIELDS)

#pragma once
// The condition of a recording query: device, channel, the time range both as
// numbers and as calendar times (kept apart, never synchronised), lock and
// alarm flags and the alarm types wanted.

#include <vector>

#include "AlarmExType.h"
#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_RecordQueryCondition_FIELDS(F)      \
    F(std::string, DeviceId)                   \
    F(std::string, DeviceIp)                   \
    F(int32_t, ChannelId)                      \
    F(int32_t, RecordBeginTime)                \
    F(TimeStruct, StructRecordBeginTime)       \
    F(int32_t, RecordEndTime)                  \
    F(TimeStruct, StructRecordEndTime)         \
    F(int32_t, RecordSegmentInterval)          \
    F(int32_t, RecordQueryTimePrecision)       \
    F(bool, LockFlag)                          \
    F(bool, AlarmFlag)                         \
    F(std::vector<AlarmExType>, AlarmExTypeList)

KV_RECORD(RecordQueryCondition, BaseDomain, 280, KV_RecordQueryCondition_FIELDS)

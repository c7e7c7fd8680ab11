#pragma once
// One stored alarm record. Its two times are time children ("AlarmBeginTime",
// "AlarmEndTime"; a missing child keeps its time).

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_AlarmInfoRecordSet_FIELDS(F) \
    F(std::string, DeviceId)            \
    F(std::string, DeviceIP)            \
    F(int32_t, DeviceType)              \
    F(int32_t, SourceType)              \
    F(int32_t, SourceId)                \
    F(int32_t, MajorType)               \
    F(int32_t, MinorType)               \
    F(std::string, Description)         \
    F(TimeStruct, AlarmBeginTime)       \
    F(TimeStruct, AlarmEndTime)

KV_RECORD(AlarmInfoRecordSet, BaseDomain, 407, KV_AlarmInfoRecordSet_FIELDS)

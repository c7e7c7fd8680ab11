#pragma once
// The condition of an alarm record query. Each end of the time range travels
// twice: as a number and as a time child ("AlarmBeginTimeStruct",
// "AlarmEndTimeStruct"; a missing child keeps its time).

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_AlarmInfoExQueryParam_FIELDS(F) \
    F(std::string, DeviceId)               \
    F(std::string, DeviceIP)               \
    F(int32_t, SourceId)                   \
    F(int32_t, SelectMode)                 \
    F(std::string, SourceName)             \
    F(int32_t, MajorType)                  \
    F(int32_t, MinorType)                  \
    F(int32_t, AlarmBeginTime)             \
    F(TimeStruct, AlarmBeginTimeStruct)    \
    F(int32_t, AlarmEndTime)               \
    F(TimeStruct, AlarmEndTimeStruct)

KV_RECORD(AlarmInfoExQueryParam, BaseDomain, 9, KV_AlarmInfoExQueryParam_FIELDS)

#pragma once
// The condition of an alarm log query. "SourceId" is a text here.

#include "RecordDecl.h"

#define KV_AlarmLogQueryParam_FIELDS(F) \
    F(std::string, DeviceId)            \
    F(std::string, DeviceIp)            \
    F(std::string, SourceId)            \
    F(int32_t, StartTime)               \
    F(int32_t, EndTime)                 \
    F(int32_t, AlarmType)               \
    F(int32_t, AlarmMajorType)          \
    F(int32_t, AlarmMinorType)

KV_RECORD(AlarmLogQueryParam, BaseDomain, 13, KV_AlarmLogQueryParam_FIELDS)

#pragma once
// One alarm as a device reports it. Its time travels twice: as the number
// "AlarmTime" and as the time child "StructAlarmTime" (a missing child keeps
// it).

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_AlarmInfo_FIELDS(F)        \
    F(std::string, DeviceId)          \
    F(std::string, DeviceIp)          \
    F(int32_t, DeviceType)            \
    F(int32_t, SourceType)            \
    F(int32_t, SourceId)              \
    F(std::string, SourceName)        \
    F(int32_t, MajorType)             \
    F(int32_t, MinorType)             \
    F(int32_t, AlarmFlag)             \
    F(int32_t, AlarmTime)             \
    F(TimeStruct, StructAlarmTime)    \
    F(std::string, Description)

KV_RECORD(AlarmInfo, BaseDomain, 406, KV_AlarmInfo_FIELDS)

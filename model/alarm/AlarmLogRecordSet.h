#pragma once
// One entry of an alarm log. The source travels twice, as the text
// "AlarmSrcId" and as the number "AlarmSourceId".

#include "RecordDecl.h"

#define KV_AlarmLogRecordSet_FIELDS(F) \
    F(std::string, DeviceId)           \
    F(std::string, DeviceIp)           \
    F(std::string, AlarmSrcId)         \
    F(std::string, AlarmDescription)   \
    F(int32_t, AlarmType)              \
    F(int32_t, AlarmMajorType)         \
    F(int32_t, AlarmMinorType)         \
    F(int32_t, AlarmSourceId)          \
    F(std::string, AlarmSourceName)    \
    F(int32_t, AlarmTime)              \
    F(int32_t, AlarmStartTime)         \
    F(int32_t, AlarmEndTime)           \
    F(int32_t, DeviceType)             \
    F(int32_t, EventType)              \
    F(int32_t, AlarmCode)              \
    F(int32_t, AlarmFlag)

KV_RECORD(AlarmLogRecordSet, BaseDomain, 14, KV_AlarmLogRecordSet_FIELDS)

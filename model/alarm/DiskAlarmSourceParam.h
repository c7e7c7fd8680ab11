#pragma once
// The disks as alarm source (SourceType 3 after construction). The attribute
// "DiskErrorlAlarmEnableFlag" is spelt with the l that devices use.

#include "AlarmSourceParam.h"

#define KV_DiskAlarmSourceParam_FIELDS(F)  \
    F(bool, DiskFullAlarmEnableFlag)       \
    F(int32_t, AlarmThreshold)             \
    F(bool, DiskErrorlAlarmEnableFlag)     \
    F(bool, NoDiskAlarmEnableFlag)

KV_RECORD(DiskAlarmSourceParam, AlarmSourceParam, 5057, KV_DiskAlarmSourceParam_FIELDS)

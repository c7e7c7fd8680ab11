#pragma once
// The switches of the system's disk-full, disk I/O error and disk-lost alarms.

#include "RecordDecl.h"

#define KV_SystemAlarmParam_FIELDS(F)  \
    F(bool, DiskFullAlarmEnableFlag)   \
    F(bool, DiskIOErrorAlarmEnableFlag)\
    F(bool, DiskLostAlarmEnableFlag)

KV_RECORD(SystemAlarmParam, BaseDomain, 5019, KV_SystemAlarmParam_FIELDS)

#pragma once
// The disk-full and disk-error checks of a recorder with their percentage
// thresholds. Not the camera's DiskAlarmParamV2.

#include "RecordDecl.h"

#define KV_DiskAlarmParam_FIELDS(F)   \
    F(bool, DiskFullAlarmCheckFlag)   \
    F(int32_t, MaxDiskPercent)        \
    F(int32_t, MinDiskPercent)        \
    F(bool, DiskErrorAlarmCheckFlag)

KV_RECORD(DiskAlarmParam, BaseDomain, 123, KV_DiskAlarmParam_FIELDS)

#pragma once
// The conditions of a picture search: device, camera, the time window as
// 64-bit numbers and as calendar times (kept apart), snapshot type and lock
// flag. The number times travel as their full decimal value.

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_SnapshotQueryCondition_FIELDS(F)  \
    F(std::string, DeviceId)                 \
    F(std::string, DeviceIp)                 \
    F(int32_t, CameraId)                     \
    F(int64_t, QueryBeginTime)               \
    F(TimeStruct, StructQueryBeginTime)      \
    F(int64_t, QueryEndTime)                 \
    F(TimeStruct, StructQueryEndTime)        \
    F(int32_t, SnapshotType)                 \
    F(bool, LockFlag)

KV_RECORD(SnapshotQueryCondition, BaseDomain, 326, KV_SnapshotQueryCondition_FIELDS)

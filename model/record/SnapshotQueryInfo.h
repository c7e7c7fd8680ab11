#pragma once
// A picture query on the shared criteria (the child "QueryInfo"), with a
// camera, device, snapshot type and lock flag of its own.

#include "QueryInfo.h"
#include "RecordDecl.h"

#define KV_SnapshotQueryInfo_FIELDS(F) \
    F(QueryInfo, QueryInfo)            \
    F(int32_t, CameraId)               \
    F(std::string, DeviceId)           \
    F(std::string, DeviceIp)           \
    F(int32_t, SnapshotType)           \
    F(bool, LockFlag)

KV_RECORD(SnapshotQueryInfo, BaseDomain, 1117, KV_SnapshotQueryInfo_FIELDS)

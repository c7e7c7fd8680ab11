#pragma once
// A stored picture file: device, camera, its time as a 64-bit number and as a
// calendar time (kept apart), length, policy type, name and lock flag. The
// number time travels as its full decimal value.

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_SnapshotFile_FIELDS(F)            \
    F(std::string, DeviceId)                 \
    F(std::string, DeviceIp)                 \
    F(int32_t, CameraId)                     \
    F(int64_t, SnapshotFileTime)             \
    F(TimeStruct, StructSnapshotFileTime)    \
    F(int32_t, SnapshotFileLength)           \
    F(int32_t, SnapshotPolicyType)           \
    F(std::string, SnapshotFileName)         \
    F(bool, LockFlag)

KV_RECORD(SnapshotFile, BaseDomain, 321, KV_SnapshotFile_FIELDS)

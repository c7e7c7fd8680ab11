#pragma once
// One record directory: the disk it lies on ("DiskID"), its group, its space
// figures (32-bit), state and path, and the shares of its space given to
// recordings and snapshots.

#include "RecordDecl.h"

#define KV_RecordDirInfo_FIELDS(F)   \
    F(int32_t, DiskID)               \
    F(int32_t, DiskType)             \
    F(std::string, DiskName)         \
    F(int32_t, GroupId)              \
    F(int32_t, UsableSpace)          \
    F(int32_t, FreeSpace)            \
    F(int32_t, Attribute)            \
    F(bool, EnableFlag)              \
    F(int32_t, AlarmThreshold)       \
    F(int32_t, Status)               \
    F(int32_t, FileSystemFormat)     \
    F(std::string, Path)             \
    F(int32_t, RecordSpaceRate)      \
    F(int32_t, SnapshotSpaceRate)

KV_RECORD(RecordDirInfo, BaseDomain, 271, KV_RecordDirInfo_FIELDS)

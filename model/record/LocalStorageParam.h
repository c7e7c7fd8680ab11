#pragma once
// The local paths for MP4 recordings and snapshots. The paths are carried,
// never opened, by this record.

#include "RecordDecl.h"

#define KV_LocalStorageParam_FIELDS(F)   \
    F(std::string, MP4Path)              \
    F(int32_t, MP4Size)                  \
    F(std::string, SnapshotPath)         \
    F(int32_t, SnapshotPictureFormat)

KV_RECORD(LocalStorageParam, BaseDomain, 5341, KV_LocalStorageParam_FIELDS)

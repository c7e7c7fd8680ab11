#pragma once
// One disk partition: disk ("DiskID"), type, size, file system, path, port
// (as text) and use.

#include "RecordDecl.h"

#define KV_DiskSummaryInfo_FIELDS(F) \
    F(int32_t, DiskID)               \
    F(int32_t, DiskType)             \
    F(int32_t, PartitionSize)        \
    F(int32_t, FileSystem)           \
    F(std::string, Path)             \
    F(std::string, Port)             \
    F(int32_t, UseType)

KV_RECORD(DiskSummaryInfo, BaseDomain, 5085, KV_DiskSummaryInfo_FIELDS)

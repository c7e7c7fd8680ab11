#pragma once
// A record directory with four space totals. The totals are 64-bit and travel
// as their full decimal value.

#include "RecordDecl.h"
#include "RecordDirInfo.h"

#define KV_RecordDirSpaceInfo_FIELDS(F) \
    F(RecordDirInfo, RecordDirInfo)     \
    F(int64_t, TotalSpace)              \
    F(int64_t, FreeSpace)               \
    F(int64_t, ActualUseableSpace)      \
    F(int64_t, RecordFileSize)

KV_RECORD(RecordDirSpaceInfo, BaseDomain, 272, KV_RecordDirSpaceInfo_FIELDS)

#pragma once
// One RAID array: id, name, level, chunk size, spare and member disks (value
// lists "SpareDiskIDList" and "DiskIDList") and whether it is enabled. A
// missing level or chunk size is reported and reads 0.

#include <vector>

#include "RecordDecl.h"

#define KV_RaidInfo_FIELDS(F)                                             \
    F(int32_t, RaidID)                                                    \
    F(std::string, RaidName)                                              \
    F(int32_t, Level, kv::reportingNamed)                                 \
    F(int32_t, ChunkSize, kv::reportingNamed)                             \
    F(std::vector<int32_t>, SpareDiskIDList, kv::itemTag("SpareDiskID"))  \
    F(std::vector<int32_t>, DiskIDList, kv::itemTag("DiskID"))            \
    F(bool, EnableFlag)

KV_RECORD(RaidInfo, BaseDomain, 426, KV_RaidInfo_FIELDS)

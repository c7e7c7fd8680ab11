/*
 * Declares one disk's report as a field list that KV_RECORD turns into a record in BaseDomain. The
 * same list macro is handed to KV_RECORD_IMPL in DiskRecords.cpp, so the declaration and the
 * implementation share one set of fields.
 */
#pragma once
// The state of one disk: space, health, and the channels that record or take
// snapshots on it (value lists "RecordChannelIdList" and
// "SnapshotChannelIdList"; order and duplicates are kept).

#include <vector>

#include "RecordDecl.h"

// Space, bitrate and count fields are signed 32-bit, so no figure above 2147483647 fits. Each
// channel list travels as a run of items: channels 3, 3, 1 give three RecordChannelId items.
#define KV_DiskReport_FIELDS(F)                                                  \
    F(int32_t, DiskId)                                                           \
    F(int32_t, DiskType)                                                         \
    F(int32_t, DiskState)                                                        \
    F(int32_t, UseDays)                                                          \
    F(int32_t, DiskSpace)                                                        \
    F(int32_t, DiskFreeSpace)                                                    \
    F(int32_t, BadBlockNumber)                                                   \
    F(int32_t, SMARTInfo)                                                        \
    F(bool, RecordFlag)                                                          \
    F(int32_t, RecordBitrate)                                                    \
    F(int32_t, RecordFreeSpace)                                                  \
    F(std::vector<int32_t>, RecordChannelIdList, kv::itemTag("RecordChannelId")) \
    F(bool, SnapshotFlag)                                                        \
    F(int32_t, SnapshotBitrate)                                                  \
    F(int32_t, SnapshotFreeSpace)                                                \
    F(std::vector<int32_t>, SnapshotChannelIdList, kv::itemTag("SnapshotChannelId"))

KV_RECORD(DiskReport, BaseDomain, 5077, KV_DiskReport_FIELDS)

#pragma once
// A snapshot of a device's load and health: processor and memory figures and
// the per-disk, per-channel, per-alarm-input and per-alarm-output figures.
// The heartbeat request carries it as its child "DeviceWorkState". A missing
// processor or memory child keeps its figures; a missing list empties it.

#include <vector>

#include "AlarmInStatistic.h"
#include "AlarmOutStatistic.h"
#include "CpuStatistic.h"
#include "DiskStatistic.h"
#include "MemStatistic.h"
#include "RecordDecl.h"
#include "VideoChannelStatistic.h"

#define KV_DeviceWorkState_FIELDS(F)                                   \
    F(CpuStatistic, CpuStatistic)                                      \
    F(MemStatistic, MemStatistic)                                      \
    F(std::vector<DiskStatistic>, DiskStatisticList)                   \
    F(std::vector<VideoChannelStatistic>, VideoChannelStatisticList)   \
    F(std::vector<AlarmInStatistic>, AlarmInStatisticList)             \
    F(std::vector<AlarmOutStatistic>, AlarmOutStatisticList)

KV_RECORD(DeviceWorkState, BaseDomain, 122, KV_DeviceWorkState_FIELDS)

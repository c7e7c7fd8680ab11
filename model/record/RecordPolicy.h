#pragma once
// The recording policy of a channel: switches, record mode (1 when built),
// device, channel, stream, days kept, disk group, the weekly recording times
// ("ScheduleTimeList") and the snapshot settings ("SnapshotParameter").
// Received bodies always make this record from "RecordPolicy", never the
// protocol entity of the same name.

#include <vector>

#include "RecordDecl.h"
#include "ScheduleTime.h"
#include "SnapshotParameter.h"

#define KV_RecordPolicy_FIELDS(F)                 \
    F(bool, RecordOpenFlag)                       \
    F(int32_t, RecordMode, kv::def(1))            \
    F(std::string, DeviceId)                      \
    F(int32_t, ChannelId)                         \
    F(int32_t, StreamId)                          \
    F(int32_t, SaveDays)                          \
    F(bool, AudioOpenFlag)                        \
    F(int32_t, DiskGroupId)                       \
    F(std::vector<ScheduleTime>, ScheduleTimeList) \
    F(SnapshotParameter, SnapshotParameter)

KV_RECORD(RecordPolicy, BaseDomain, 411, KV_RecordPolicy_FIELDS)

#pragma once
// What a backup takes: a device by id and address, a camera and the time
// segments to back up ("BackupTimeSegmentList" of "ScheduleTimeSegment"
// items).

#include <vector>

#include "RecordDecl.h"
#include "ScheduleTimeSegment.h"

#define KV_RecordBackupCondition_FIELDS(F) \
    F(std::string, DeviceId)               \
    F(std::string, DeviceIp)               \
    F(int32_t, CameraId)                   \
    F(std::vector<ScheduleTimeSegment>, BackupTimeSegmentList)

KV_RECORD(RecordBackupCondition, BaseDomain, 269, KV_RecordBackupCondition_FIELDS)

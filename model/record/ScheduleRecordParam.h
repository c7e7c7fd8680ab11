#pragma once
// Scheduled recording of one camera of a device, with the audio switch.

#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

#define KV_ScheduleRecordParam_FIELDS(F)      \
    F(std::string, DeviceId)                  \
    F(int32_t, CameraId)                      \
    F(bool, EnableRecord)                     \
    F(int32_t, ScheduleRecordType)            \
    F(ScheduleTimeParam, ScheduleTimeParam)   \
    F(bool, EnableRecordAudio)

KV_RECORD(ScheduleRecordParam, BaseDomain, 304, KV_ScheduleRecordParam_FIELDS)

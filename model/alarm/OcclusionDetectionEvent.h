#pragma once
// A camera channel whose view is covered: the occlusion settings, the weekly
// schedule, alarm outputs and PTZ commands.

#include "AlarmOutAction.h"
#include "AlarmPTZAction.h"
#include "OcclusionDetectionParam.h"
#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

#define KV_OcclusionDetectionEvent_FIELDS(F)              \
    F(std::string, DeviceId)                              \
    F(int32_t, CameraId)                                  \
    F(bool, OcclusionDetectionEnableFlag)                 \
    F(OcclusionDetectionParam, OcclusionDetectionParam)   \
    F(ScheduleTimeParam, ScheduleTimeParam)               \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)    \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList)

KV_RECORD(OcclusionDetectionEvent, BaseDomain, 209, KV_OcclusionDetectionEvent_FIELDS)

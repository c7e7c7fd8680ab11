/*
 * Holds a camera's own motion alarm rather than a recorder's. The identifiers come first, then the
 * switch, the settings, the schedule and the four action lists, in the order
 * CameraEventRecords.cpp maps them.
 */
#pragma once
// Motion detection on a camera channel, rectangle form: the detection
// settings, the weekly schedule and four action lists.

#include "AlarmOutAction.h"
#include "AlarmOverlayAction.h"
#include "AlarmPTZAction.h"
#include "AlarmRecordAction.h"
#include "MotionDetectionParam.h"
#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

// The settings type is the only difference from MotionDetectionEventV2. Here, a settings child
// without DetectionAreaList empties the rectangles; in V2, a missing grid is kept.
#define KV_MotionDetectionEvent_FIELDS(F)                         \
    F(int32_t, EventId)                                           \
    F(int32_t, PolicyId)                                          \
    F(std::string, DeviceId)                                      \
    F(int32_t, CameraId)                                          \
    F(bool, MotionDetectionEnableFlag)                            \
    F(MotionDetectionParam, MotionDetectionParam)                 \
    F(ScheduleTimeParam, ScheduleTimeParam)                       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)            \
    F(std::vector<AlarmRecordAction>, AlarmRecordActionList)      \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList)            \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayActionList)

KV_RECORD(MotionDetectionEvent, BaseDomain, 190, KV_MotionDetectionEvent_FIELDS)

/*
 * Shares every field name and field order with MotionDetectionEvent, so both use the same
 * top-level child names. Only the settings type, MotionDetectionParamV2 with its check-block
 * count, sensitivity and grid, tells the two apart.
 */
#pragma once
// Motion detection on a camera channel, cell-grid form. The settings keep the
// child name "MotionDetectionParam".

#include "AlarmOutAction.h"
#include "AlarmOverlayAction.h"
#include "AlarmPTZAction.h"
#include "AlarmRecordAction.h"
#include "MotionDetectionParamV2.h"
#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

// If the settings child's DetectionArea is missing or does not decode, the earlier grid stays. A
// record read twice keeps the first grid unless the second element supplies one.
#define KV_MotionDetectionEventV2_FIELDS(F)                       \
    F(int32_t, EventId)                                           \
    F(int32_t, PolicyId)                                          \
    F(std::string, DeviceId)                                      \
    F(int32_t, CameraId)                                          \
    F(bool, MotionDetectionEnableFlag)                            \
    F(MotionDetectionParamV2, MotionDetectionParam)               \
    F(ScheduleTimeParam, ScheduleTimeParam)                       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)            \
    F(std::vector<AlarmRecordAction>, AlarmRecordActionList)      \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList)            \
    F(std::vector<AlarmOverlayAction>, AlarmOverlayActionList)

KV_RECORD(MotionDetectionEventV2, BaseDomain, 191, KV_MotionDetectionEventV2_FIELDS)

/*
 * Has the same shape and field order as IOAlarmEvent, but its source is motion detection, which
 * starts at SourceType 2 and nests its cell-grid settings inside the source.
 */
#pragma once
// Motion detection of a recorder with the actions linked to it.

#include "AlarmLinkageParam.h"
#include "AlarmOutAction.h"
#include "MotionDetectSourceParam.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordDecl.h"

// Each child element takes the name of its field.
#define KV_MotionDetectEvent_FIELDS(F)                           \
    F(MotionDetectSourceParam, MotionDetectSourceParam)          \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList)     \
    F(std::vector<PTZActionParam>, PTZActionParamList)           \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)           \
    F(std::vector<RecordActionParam>, RecordActionParamList)

KV_RECORD(MotionDetectEvent, BaseDomain, 5066, KV_MotionDetectEvent_FIELDS)

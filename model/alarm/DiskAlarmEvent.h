#pragma once
// The disk alarm of a recorder with the actions linked to it: linkage,
// outputs, then PTZ actions.

#include "AlarmLinkageParam.h"
#include "AlarmOutAction.h"
#include "DiskAlarmSourceParam.h"
#include "PTZActionParam.h"
#include "RecordDecl.h"

#define KV_DiskAlarmEvent_FIELDS(F)                              \
    F(DiskAlarmSourceParam, DiskAlarmSourceParam)                \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList)     \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)           \
    F(std::vector<PTZActionParam>, PTZActionParamList)

KV_RECORD(DiskAlarmEvent, BaseDomain, 5065, KV_DiskAlarmEvent_FIELDS)

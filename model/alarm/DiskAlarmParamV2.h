#pragma once
// The disk alarm of a camera: interval, threshold, switch, alarm outputs and
// PTZ commands. Not the recorder's DiskAlarmParam.

#include "AlarmOutAction.h"
#include "AlarmPTZAction.h"
#include "RecordDecl.h"

#define KV_DiskAlarmParamV2_FIELDS(F)                     \
    F(int32_t, Interval)                                  \
    F(int32_t, AlarmThreshold)                            \
    F(bool, AlarmEnableFlag)                              \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)    \
    F(std::vector<AlarmPTZAction>, AlarmPTZActionList)

KV_RECORD(DiskAlarmParamV2, BaseDomain, 124, KV_DiskAlarmParamV2_FIELDS)

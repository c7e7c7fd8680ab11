/*
 * Pairs an alarm-input source, which starts at SourceType 1, with four action lists, all mapped by
 * RecorderEventRecords.cpp.
 */
#pragma once
// An alarm input of a recorder with the actions linked to it.

#include "AlarmLinkageParam.h"
#include "AlarmOutAction.h"
#include "IOAlarmInSourceParam.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordDecl.h"

// PTZ actions come before alarm outputs here, unlike DiskAlarmEvent. Each child element is named
// after its field.
#define KV_IOAlarmEvent_FIELDS(F)                                \
    F(IOAlarmInSourceParam, IOAlarmInSourceParam)                \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList)     \
    F(std::vector<PTZActionParam>, PTZActionParamList)           \
    F(std::vector<AlarmOutAction>, AlarmOutActionList)           \
    F(std::vector<RecordActionParam>, RecordActionParamList)

KV_RECORD(IOAlarmEvent, BaseDomain, 5067, KV_IOAlarmEvent_FIELDS)

#pragma once
// The common base of the analytics rules: which alarm source the rule is
// (SourceType, set by each rule's constructor), whether it is enabled, how
// often it may alarm, when it is armed and what it sets off. The rules write
// it as their child "IntelligentEvent" (kv::baseChild); it never travels on
// its own.
//
// Read: the four values before AlarmInterval silently; a missing AlarmInterval
// stops the read with its line; the schedule and the four action lists must
// be there (a missing one stops the read without a line; an action list
// replaces the held one only when it was read whole).

#include <string>
#include <vector>

#include "AlarmLinkageParam.h"
#include "AlarmOutAction.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

#define KV_IntelligentEvent_FIELDS(F)                                                         \
    F(int32_t, SourceType)                                                                    \
    F(int32_t, SourceID)                                                                      \
    F(std::string, SourceName)                                                                \
    F(bool, EnableFlag)                                                                       \
    F(int32_t, AlarmInterval, kv::strict)                                                     \
    F(ScheduleTimeParam, ScheduleTimeParam, kv::failIfMissing)                                \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, kv::failIfMissing, kv::propagateFailure) \
    F(std::vector<PTZActionParam>, PTZActionParamList, kv::failIfMissing, kv::propagateFailure)       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, kv::failIfMissing, kv::propagateFailure)       \
    F(std::vector<RecordActionParam>, RecordActionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(IntelligentEvent, BaseDomain, 2000, KV_IntelligentEvent_FIELDS)

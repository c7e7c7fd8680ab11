#pragma once
// The passive infrared sensor of a recorder with the actions linked to it, in
// the order outputs, recording, PTZ, linkage. A missing source child resets
// the source to a default one; a list that is missing or does not read is
// read as empty. Both are reported through the trace (level 1, the linkage
// list's reading texts level 3).

#include "AlarmLinkageParam.h"
#include "AlarmOutAction.h"
#include "PIRAlarmSourceParam.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordDecl.h"

#define KV_PIRAlarmEvent_FIELDS(F)                                                      \
    F(PIRAlarmSourceParam, PIRAlarmSourceParam, kv::nestedMessages, kv::resetIfMissing, \
      kv::storeOnFailure)                                                               \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, kv::reportedList)                \
    F(std::vector<RecordActionParam>, RecordActionParamList, kv::reportedList)          \
    F(std::vector<PTZActionParam>, PTZActionParamList, kv::reportedList)                \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, kv::reportedList,          \
      kv::toTrace(3, ".\\PIRAlarmEventXml"))

KV_RECORD(PIRAlarmEvent, BaseDomain, 221, KV_PIRAlarmEvent_FIELDS)

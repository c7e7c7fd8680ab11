#pragma once
// An alarm of the recorder's video analytics with the actions linked to it,
// mail included. A list that is missing or does not read is reported on
// standard output and read as empty. Its list items are tagged
// "SessionParam".

#include "AlarmLinkageParam.h"
#include "AlarmOutAction.h"
#include "NVRIntelligenceAlarm.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordDecl.h"
#include "SMTPActionParam.h"

#define KV_NVRIntelligenceAlarmEvent_FIELDS(F)                                 \
    F(NVRIntelligenceAlarm, NVRIntelligenceAlarm)                              \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, kv::reportedList) \
    F(std::vector<PTZActionParam>, PTZActionParamList, kv::reportedList)       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, kv::reportedList)       \
    F(std::vector<RecordActionParam>, RecordActionParamList, kv::reportedList) \
    F(std::vector<SMTPActionParam>, SMTPActionParamList, kv::reportedList)

KV_RECORD(NVRIntelligenceAlarmEvent, BaseDomain, 5098, KV_NVRIntelligenceAlarmEvent_FIELDS)

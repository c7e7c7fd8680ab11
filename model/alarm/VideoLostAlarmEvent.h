#pragma once
// Video loss of a recorder with the actions linked to it, mail included. A
// list that is missing or does not read is reported on standard output and
// read as empty. Its list items are tagged "SessionParam".

#include "AlarmLinkageParam.h"
#include "AlarmOutAction.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordDecl.h"
#include "SMTPActionParam.h"
#include "VideoLostAlarmParam.h"

#define KV_VideoLostAlarmEvent_FIELDS(F)                                       \
    F(VideoLostAlarmParam, VideoLostAlarmParam)                                \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList, kv::reportedList) \
    F(std::vector<PTZActionParam>, PTZActionParamList, kv::reportedList)       \
    F(std::vector<AlarmOutAction>, AlarmOutActionList, kv::reportedList)       \
    F(std::vector<RecordActionParam>, RecordActionParamList, kv::reportedList) \
    F(std::vector<SMTPActionParam>, SMTPActionParamList, kv::reportedList)

KV_RECORD(VideoLostAlarmEvent, BaseDomain, 5097, KV_VideoLostAlarmEvent_FIELDS)

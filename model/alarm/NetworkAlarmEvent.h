#pragma once
// The network alarm of a recorder with its linkage and PTZ actions.

#include "AlarmLinkageParam.h"
#include "NetworkAlarmSourceParam.h"
#include "PTZActionParam.h"
#include "RecordDecl.h"

#define KV_NetworkAlarmEvent_FIELDS(F)                           \
    F(NetworkAlarmSourceParam, NetworkAlarmSourceParam)          \
    F(std::vector<AlarmLinkageParam>, AlarmLinkageParamList)     \
    F(std::vector<PTZActionParam>, PTZActionParamList)

KV_RECORD(NetworkAlarmEvent, BaseDomain, 5068, KV_NetworkAlarmEvent_FIELDS)

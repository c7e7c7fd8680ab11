#pragma once
// One action that an alarm starts: its type, the identifiers it applies to
// (child "ActiveIdList" with "ActiveId" items), a switch and its parameters
// as named texts (child "NVRAlarmActionParamList"). Travels only inside
// AlarmActionPolicy.

#include "KVAttributeList.h"
#include "RecordDecl.h"

#define KV_NVRAlarmAction_FIELDS(F)                                  \
    F(int32_t, ActionType)                                           \
    F(std::vector<int32_t>, ActiveIdList, kv::itemTag("ActiveId"))   \
    F(bool, EnableFlag)                                              \
    F(KVAttributeList, NVRAlarmActionParamList)

KV_RECORD(NVRAlarmAction, BaseDomain, 5000, KV_NVRAlarmAction_FIELDS)

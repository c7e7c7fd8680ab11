#pragma once
// Moving a PTZ camera. PTZActionID starts at 3; ActionType is not preset.

#include "AlarmActionParam.h"

#define KV_PTZActionParam_FIELDS(F)        \
    F(int32_t, PTZActionType)              \
    F(int32_t, PTZActionID, kv::def(3))    \
    F(int32_t, PTZChannelID)

KV_RECORD(PTZActionParam, AlarmActionParam, 5061, KV_PTZActionParam_FIELDS)

#pragma once
// One action linked to an alarm, named by the action's kind and identifier.

#include "RecordDecl.h"

#define KV_AlarmLinkageParam_FIELDS(F) \
    F(int32_t, ActionType)             \
    F(int32_t, ActionID)

KV_RECORD(AlarmLinkageParam, BaseDomain, 5064, KV_AlarmLinkageParam_FIELDS)

#pragma once
// The identifier of an alarm action.

#include "RecordDecl.h"

#define KV_AlarmActionID_FIELDS(F) F(int32_t, Id)

KV_RECORD(AlarmActionID, BaseDomain, 5070, KV_AlarmActionID_FIELDS)

#pragma once
// The identifier of an alarm source.

#include "RecordDecl.h"

#define KV_AlarmSourceID_FIELDS(F) F(int32_t, Id)

KV_RECORD(AlarmSourceID, BaseDomain, 5069, KV_AlarmSourceID_FIELDS)

#pragma once
// The identifier of one alarm input, in the attribute "Id".

#include "RecordDecl.h"

#define KV_AlarmInId_FIELDS(F) F(int32_t, Id)

KV_RECORD(AlarmInId, BaseDomain, 1105, KV_AlarmInId_FIELDS)

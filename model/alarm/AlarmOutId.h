#pragma once
// The identifier of an alarm output. Written under "AlarmOutId"; a received
// "AlarmOutId" element makes the protocol entity of that name instead, so
// this record is only ever made by type id.

#include "RecordDecl.h"

#define KV_AlarmOutId_FIELDS(F) F(int32_t, Id)

KV_RECORD(AlarmOutId, BaseDomain, 5079, KV_AlarmOutId_FIELDS)

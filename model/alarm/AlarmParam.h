/*
 * A BaseDomain record with type id 20 and one integer field.
 */
#pragma once
// The alarm interval.

#include "RecordDecl.h"

#define KV_AlarmParam_FIELDS(F) F(int32_t, AlarmInterval)

KV_RECORD(AlarmParam, BaseDomain, 20, KV_AlarmParam_FIELDS)

#pragma once
// One time-out value.

#include "RecordDecl.h"

#define KV_TimeOut_FIELDS(F) F(int32_t, Value)

KV_RECORD(TimeOut, BaseDomain, 1131, KV_TimeOut_FIELDS)

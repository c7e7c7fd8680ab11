#pragma once
// The last index of a query, in the attribute "Id".

#include "RecordDecl.h"

#define KV_EndIndex_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(EndIndex, BaseDomain, 5075, KV_EndIndex_FIELDS)

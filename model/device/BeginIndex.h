#pragma once
// The first index of a query, in the attribute "Id".

#include "RecordDecl.h"

#define KV_BeginIndex_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(BeginIndex, BaseDomain, 5083, KV_BeginIndex_FIELDS)

#pragma once
// The index a query starts from, in the attribute "Id".

#include "RecordDecl.h"

#define KV_StartIndex_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(StartIndex, BaseDomain, 5074, KV_StartIndex_FIELDS)

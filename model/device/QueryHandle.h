#pragma once
// The handle of a query, in the attribute "Id".

#include "RecordDecl.h"

#define KV_QueryHandle_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(QueryHandle, BaseDomain, 5073, KV_QueryHandle_FIELDS)

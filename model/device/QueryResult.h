#pragma once
// Where a query's answer lies: its begin and end index and the total size.

#include "RecordDecl.h"

#define KV_QueryResult_FIELDS(F) \
    F(int32_t, BeginIndex)       \
    F(int32_t, EndIndex)         \
    F(int32_t, TotalSize)

KV_RECORD(QueryResult, BaseDomain, 1112, KV_QueryResult_FIELDS)

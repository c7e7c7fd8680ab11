#pragma once
// The type of information a query asks for, in the attribute "Type".

#include "RecordDecl.h"

#define KV_QueryInfoType_FIELDS(F) \
    F(int32_t, Type)

KV_RECORD(QueryInfoType, BaseDomain, 5090, KV_QueryInfoType_FIELDS)

#pragma once
// A query of backup tasks. The backup state query has the same fields and
// form; only the element name tells the two apart.

#include "RecordDecl.h"

#define KV_BackupTaskQueryReq_FIELDS(F) \
    F(int32_t, BackupTaskId)            \
    F(int32_t, QueryType)

KV_RECORD(BackupTaskQueryReq, BaseDomain, 5045, KV_BackupTaskQueryReq_FIELDS)

#pragma once
// A control request on a backup task.

#include "RecordDecl.h"

#define KV_BackupReq_FIELDS(F) \
    F(int32_t, BackupTaskId)   \
    F(int32_t, CtrlType)

KV_RECORD(BackupReq, BaseDomain, 5044, KV_BackupReq_FIELDS)

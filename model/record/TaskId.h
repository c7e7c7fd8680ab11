#pragma once
// One task id.

#include "RecordDecl.h"

#define KV_TaskId_FIELDS(F) \
    F(int32_t, TaskId)

KV_RECORD(TaskId, BaseDomain, 1130, KV_TaskId_FIELDS)

#pragma once
// One disk identifier.

#include "RecordDecl.h"

#define KV_DiskId_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(DiskId, BaseDomain, 5080, KV_DiskId_FIELDS)

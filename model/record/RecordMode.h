#pragma once
// A bare record mode (0 when built, unlike the policy's).

#include "RecordDecl.h"

#define KV_RecordMode_FIELDS(F) \
    F(int32_t, RecordMode)

KV_RECORD(RecordMode, BaseDomain, 5099, KV_RecordMode_FIELDS)

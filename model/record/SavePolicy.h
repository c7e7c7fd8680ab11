#pragma once
// For how many days recordings are saved.

#include "RecordDecl.h"

#define KV_SavePolicy_FIELDS(F) \
    F(int32_t, RecordSaveDays)

KV_RECORD(SavePolicy, BaseDomain, 301, KV_SavePolicy_FIELDS)

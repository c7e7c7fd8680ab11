#pragma once
// One percentage, passed on as it is (not clamped to 0..100).

#include "RecordDecl.h"

#define KV_Percent_FIELDS(F) \
    F(int32_t, Percent)

KV_RECORD(Percent, BaseDomain, 5033, KV_Percent_FIELDS)

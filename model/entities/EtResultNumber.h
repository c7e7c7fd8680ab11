#pragma once
// A result count: the total and the number left.

#include "RecordDecl.h"

#define KV_EtResultNumber_FIELDS(F) \
    F(int32_t, TotalNumber)         \
    F(int32_t, LeaveNumber)

KV_RECORD(EtResultNumber, BaseDomain, 815, KV_EtResultNumber_FIELDS)

#pragma once
// The pan-tilt check of a device's self-check: its retry limit.

#include "RecordDecl.h"

#define KV_PTCheckParam_FIELDS(F) F(int32_t, MaxRetryTimes)

KV_RECORD(PTCheckParam, BaseDomain, 236, KV_PTCheckParam_FIELDS)

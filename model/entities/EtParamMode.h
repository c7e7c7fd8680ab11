/*
 * Declares a one-int record, defined by KV_RECORD_IMPL in NodeEntityRecords.cpp.
 */
#pragma once
// A parameter mode.

#include "RecordDecl.h"

#define KV_EtParamMode_FIELDS(F) \
    F(int32_t, ParamMode)

KV_RECORD(EtParamMode, BaseDomain, 1101, KV_EtParamMode_FIELDS)

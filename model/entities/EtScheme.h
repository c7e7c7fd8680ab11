/*
 * Declares a one-int record, defined by KV_RECORD_IMPL in NodeEntityRecords.cpp.
 */
#pragma once
// A scheme number.

#include "RecordDecl.h"

#define KV_EtScheme_FIELDS(F) \
    F(int32_t, Scheme)

KV_RECORD(EtScheme, BaseDomain, 1102, KV_EtScheme_FIELDS)

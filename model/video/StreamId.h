#pragma once
// A stream number, sent as a record of its own.

#include "RecordDecl.h"

#define KV_StreamId_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(StreamId, BaseDomain, 5084, KV_StreamId_FIELDS)

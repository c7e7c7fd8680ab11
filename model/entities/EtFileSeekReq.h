#pragma once
// A seek in an open file by offset; the seek mode is a byte.

#include "RecordDecl.h"

#define KV_EtFileSeekReq_FIELDS(F) \
    F(int32_t, Offset)             \
    F(uint8_t, SeekMode)

KV_RECORD(EtFileSeekReq, BaseDomain, 1088, KV_EtFileSeekReq_FIELDS)

#pragma once
// A seek in an open file by time; the seek mode is a byte.

#include "RecordDecl.h"

#define KV_EtFileSeekTimeReq_FIELDS(F) \
    F(int32_t, TimeOffset)             \
    F(uint8_t, SeekMode)

KV_RECORD(EtFileSeekTimeReq, BaseDomain, 1089, KV_EtFileSeekTimeReq_FIELDS)

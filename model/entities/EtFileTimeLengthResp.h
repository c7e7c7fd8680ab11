#pragma once
// The reply with a file's time length: the high and the low half of one
// 64-bit value, kept and carried as two ints.

#include "RecordDecl.h"

#define KV_EtFileTimeLengthResp_FIELDS(F) \
    F(int32_t, TimeLengthHigh32)          \
    F(int32_t, TimeLengthLow32)

KV_RECORD(EtFileTimeLengthResp, BaseDomain, 1090, KV_EtFileTimeLengthResp_FIELDS)

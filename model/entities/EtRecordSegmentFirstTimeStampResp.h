#pragma once
// The reply with the first time stamp of a recorded segment: the high and
// the low half of one 64-bit length, kept and carried as two ints.

#include "RecordDecl.h"

#define KV_EtRecordSegmentFirstTimeStampResp_FIELDS(F) \
    F(int32_t, TimeStampLengthHigh32)                  \
    F(int32_t, TimeStampLengthLow32)

KV_RECORD(EtRecordSegmentFirstTimeStampResp, BaseDomain, 1013, KV_EtRecordSegmentFirstTimeStampResp_FIELDS)

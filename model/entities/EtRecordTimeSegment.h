#pragma once
// A recorded time segment with its record type and data length.
//
// Written under "RecordTimeSegment" (and "RecordTimeSegmentList"), names
// that received bodies always give the recording area's RecordTimeSegment:
// this record is written into bodies and read only through its own mapper.

#include "RecordDecl.h"

#define KV_EtRecordTimeSegment_FIELDS(F) \
    F(int32_t, BeginTime)                \
    F(int32_t, EndTime)                  \
    F(int32_t, RecordType)               \
    F(int32_t, RecordDataLen)

KV_RECORD(EtRecordTimeSegment, BaseDomain, 811, KV_EtRecordTimeSegment_FIELDS)

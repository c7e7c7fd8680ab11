#pragma once
// One recorded span: begin and end as calendar times (the children
// "RecordBeginTime" and "RecordEndTime"), its data length, lock and alarm
// marks and the video encoder type. Received bodies always make this record
// from "RecordTimeSegment", never the protocol entity of the same name.

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_RecordTimeSegment_FIELDS(F) \
    F(TimeStruct, RecordBeginTime)     \
    F(TimeStruct, RecordEndTime)       \
    F(int32_t, RecordDataLength)       \
    F(bool, Lock)                      \
    F(bool, AlarmRecord)               \
    F(int32_t, VideoEncoderType)

KV_RECORD(RecordTimeSegment, BaseDomain, 413, KV_RecordTimeSegment_FIELDS)

#pragma once
// What a manual recording takes: camera, stream and duration.

#include "RecordDecl.h"

#define KV_ManualRecordParameter_FIELDS(F) \
    F(int32_t, CameraId)                   \
    F(int32_t, StreamId)                   \
    F(int32_t, RecordDuration)

KV_RECORD(ManualRecordParameter, BaseDomain, 174, KV_ManualRecordParameter_FIELDS)

#pragma once
// A camera's manual recording status.

#include "RecordDecl.h"

#define KV_ManualRecordStatus_FIELDS(F) \
    F(int32_t, CameraId)                \
    F(int32_t, RecordStatus)

KV_RECORD(ManualRecordStatus, BaseDomain, 176, KV_ManualRecordStatus_FIELDS)

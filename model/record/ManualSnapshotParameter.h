#pragma once
// A camera's manual snapshot settings (the child "SnapshotParameter").

#include "RecordDecl.h"
#include "SnapshotParameter.h"

#define KV_ManualSnapshotParameter_FIELDS(F) \
    F(int32_t, CameraId)                     \
    F(SnapshotParameter, SnapshotParameter)

KV_RECORD(ManualSnapshotParameter, BaseDomain, 177, KV_ManualSnapshotParameter_FIELDS)

#pragma once
// The snapshot status of one camera.

#include "RecordDecl.h"

#define KV_SnapshotStatus_FIELDS(F) \
    F(int32_t, CameraId)            \
    F(int32_t, Status)

KV_RECORD(SnapshotStatus, BaseDomain, 328, KV_SnapshotStatus_FIELDS)

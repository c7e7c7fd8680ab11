#pragma once
// The parameters of a remote snapshot ("CameraID" with capital ID).

#include "RecordDecl.h"

#define KV_RemoteSnapshotParam_FIELDS(F) \
    F(int32_t, CameraID)                 \
    F(int32_t, Quality)                  \
    F(int32_t, PhotoFormat)

KV_RECORD(RemoteSnapshotParam, BaseDomain, 289, KV_RemoteSnapshotParam_FIELDS)

#pragma once
// The id of a camera.

#include "RecordDecl.h"

#define KV_EtCameraId_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(EtCameraId, BaseDomain, 1026, KV_EtCameraId_FIELDS)

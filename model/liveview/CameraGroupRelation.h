#pragma once
// One camera ("DeviceId", not "DeviceID", and its camera id) placed in the
// camera group SupGroupId.

#include "RecordDecl.h"

#define KV_CameraGroupRelation_FIELDS(F) \
    F(std::string, DeviceId)             \
    F(int32_t, CameraId)                 \
    F(int32_t, SupGroupId)

KV_RECORD(CameraGroupRelation, BaseDomain, 62, KV_CameraGroupRelation_FIELDS)

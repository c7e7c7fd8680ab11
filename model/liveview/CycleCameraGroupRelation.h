#pragma once
// One camera placed in picture PictureId of cycle group SupGroupId, at
// position SequenceId of the picture's sequence.

#include "RecordDecl.h"

#define KV_CycleCameraGroupRelation_FIELDS(F) \
    F(std::string, DeviceId)                  \
    F(int32_t, CameraId)                      \
    F(int32_t, SupGroupId)                    \
    F(int32_t, PictureId)                     \
    F(int32_t, SequenceId)

KV_RECORD(CycleCameraGroupRelation, BaseDomain, 86, KV_CycleCameraGroupRelation_FIELDS)

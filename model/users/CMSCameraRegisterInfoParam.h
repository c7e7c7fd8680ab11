#pragma once
// The ID under which the camera of one channel registers with a management
// server.

#include "RecordDecl.h"

#define KV_CMSCameraRegisterInfoParam_FIELDS(F) \
    F(int32_t, ChannelId)                       \
    F(std::string, CameraRegisterID)

KV_RECORD(CMSCameraRegisterInfoParam, BaseDomain, 69, KV_CMSCameraRegisterInfoParam_FIELDS)

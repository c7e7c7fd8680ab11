#pragma once
// A camera of a device: the device's id and the camera's number.

#include "RecordDecl.h"

#define KV_CameraInfo_FIELDS(F) \
    F(std::string, DeviceId)    \
    F(int32_t, CameraId)

KV_RECORD(CameraInfo, BaseDomain, 63, KV_CameraInfo_FIELDS)

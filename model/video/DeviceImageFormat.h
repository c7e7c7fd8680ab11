#pragma once
// The picture format of one camera of a device.

#include "RecordDecl.h"

#define KV_DeviceImageFormat_FIELDS(F) \
    F(std::string, DeviceId)           \
    F(int32_t, CameraId)               \
    F(int32_t, ImageFormatId)

KV_RECORD(DeviceImageFormat, BaseDomain, 104, KV_DeviceImageFormat_FIELDS)

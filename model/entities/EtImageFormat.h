#pragma once
// A camera's image format. Written under "ImageFormat", which a received
// body always turns into the model ImageFormat: sent, never made from a body.

#include "RecordDecl.h"

#define KV_EtImageFormat_FIELDS(F) \
    F(int32_t, CameraId)           \
    F(int32_t, ImageFormatId)

KV_RECORD(EtImageFormat, BaseDomain, 1107, KV_EtImageFormat_FIELDS)

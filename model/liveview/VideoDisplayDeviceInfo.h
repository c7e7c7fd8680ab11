#pragma once
// One display device attached to a video output: name and description.

#include "RecordDecl.h"

#define KV_VideoDisplayDeviceInfo_FIELDS(F) \
    F(std::string, DeviceName)              \
    F(std::string, Description)

KV_RECORD(VideoDisplayDeviceInfo, BaseDomain, 373, KV_VideoDisplayDeviceInfo_FIELDS)

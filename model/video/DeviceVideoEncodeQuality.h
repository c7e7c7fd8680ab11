#pragma once
// The video encoding settings of one camera, as a list.

#include "RecordDecl.h"
#include "VideoEncodeQuality.h"

#define KV_DeviceVideoEncodeQuality_FIELDS(F)                  \
    F(int32_t, CameraID)                                       \
    F(std::vector<VideoEncodeQuality>, VideoEncodeQualityList)

KV_RECORD(DeviceVideoEncodeQuality, BaseDomain, 121, KV_DeviceVideoEncodeQuality_FIELDS)

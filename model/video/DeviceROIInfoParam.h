#pragma once
// The regions of interest of one camera of a device, the camera named by
// its device id and camera number.

#include "CameraInfo.h"
#include "ROIInfoParam.h"
#include "RecordDecl.h"

#define KV_DeviceROIInfoParam_FIELDS(F)            \
    F(CameraInfo, CameraInfo)                      \
    F(std::vector<ROIInfoParam>, ROIInfoParamList)

KV_RECORD(DeviceROIInfoParam, BaseDomain, 115, KV_DeviceROIInfoParam_FIELDS)

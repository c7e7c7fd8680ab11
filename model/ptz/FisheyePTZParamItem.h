#pragma once
// One virtual PTZ view of a fisheye lens: PTZ enable flag, camera and PTZ
// device address.

#include "RecordDecl.h"

#define KV_FisheyePTZParamItem_FIELDS(F) \
    F(bool, PTZEnableFlag)               \
    F(int32_t, CameraId)                 \
    F(int32_t, PTZDeviceId)

KV_RECORD(FisheyePTZParamItem, BaseDomain, 4511, KV_FisheyePTZParamItem_FIELDS)

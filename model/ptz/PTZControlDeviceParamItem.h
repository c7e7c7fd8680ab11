#pragma once
// One camera driven by a PTZ control device: PTZ enable flag, camera, PTZ
// device address, protocol and the control device.

#include "RecordDecl.h"

#define KV_PTZControlDeviceParamItem_FIELDS(F) \
    F(bool, PTZEnableFlag)                     \
    F(int32_t, CameraId)                       \
    F(int32_t, PTZDeviceId)                    \
    F(int32_t, PTZProtocol)                    \
    F(int32_t, PTZControlId)

KV_RECORD(PTZControlDeviceParamItem, BaseDomain, 1809, KV_PTZControlDeviceParamItem_FIELDS)

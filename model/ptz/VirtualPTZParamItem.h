#pragma once
// One camera behind a virtual serial port: PTZ enable flag, camera, PTZ
// device address, protocol and the virtual port.

#include "RecordDecl.h"

#define KV_VirtualPTZParamItem_FIELDS(F) \
    F(bool, PTZEnableFlag)               \
    F(int32_t, CameraId)                 \
    F(int32_t, PTZDeviceId)              \
    F(int32_t, PTZProtocol)              \
    F(int32_t, VirtualUARTId)

KV_RECORD(VirtualPTZParamItem, BaseDomain, 1806, KV_VirtualPTZParamItem_FIELDS)

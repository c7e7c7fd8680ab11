#pragma once
// A channel bound to a camera of a device, with the device's id ("DeviceId")
// and address (any text).

#include "RecordDecl.h"

#define KV_VirtualChannelInfo_FIELDS(F) \
    F(std::string, DeviceId)            \
    F(int32_t, CameraId)                \
    F(std::string, DeviceIP)            \
    F(int32_t, ChannelId)

KV_RECORD(VirtualChannelInfo, BaseDomain, 391, KV_VirtualChannelInfo_FIELDS)

#pragma once
// One PTZ control device: id, device path, device address (a number),
// speed in kbit/s, top speed, the angle ranges of the horizontal and vertical
// motors and whether it is built in. HardwareInfo holds a list of them
// ("PTZControlDeviceList").

#include "RecordDecl.h"

#define KV_PTZControlDeviceItem_FIELDS(F) \
    F(int32_t, ID)                        \
    F(std::string, DevicePath)            \
    F(int32_t, DeviceAddr)                \
    F(int32_t, Speedkbps)                 \
    F(int32_t, MaxSpeed)                  \
    F(int32_t, HmotoRangeAngle)           \
    F(int32_t, VmotoRangeAngle)           \
    F(bool, InternalFlag)

KV_RECORD(PTZControlDeviceItem, BaseDomain, 1807, KV_PTZControlDeviceItem_FIELDS)

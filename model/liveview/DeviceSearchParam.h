#pragma once
// One IP range for camera detection (first and last address, as text) with
// the port to probe.

#include "RecordDecl.h"

#define KV_DeviceSearchParam_FIELDS(F) \
    F(std::string, DeviceIPBegin)      \
    F(std::string, DeviceIPEnd)        \
    F(int32_t, SearchDevicePort)

KV_RECORD(DeviceSearchParam, BaseDomain, 116, KV_DeviceSearchParam_FIELDS)

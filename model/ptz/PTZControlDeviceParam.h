#pragma once
// The cameras driven by PTZ control devices: three capability flags and the
// cameras (child "PTZControlDeviceParamList"). HardwareInfo holds it under
// the tag "PTZControlDeviceParam".

#include "PTZControlDeviceParamItem.h"
#include "RecordDecl.h"

#define KV_PTZControlDeviceParam_FIELDS(F)                               \
    F(bool, InternalFlag)                                                \
    F(bool, ThreeDimensionalPositioningFlag)                             \
    F(bool, OSDSupportFlag)                                              \
    F(std::vector<PTZControlDeviceParamItem>, PTZControlDeviceParamList)

KV_RECORD(PTZControlDeviceParam, BaseDomain, 1808, KV_PTZControlDeviceParam_FIELDS)

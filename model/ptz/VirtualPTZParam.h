#pragma once
// The virtual PTZ units of a device: three capability flags, the virtual
// PTZ type and the cameras behind virtual ports (child
// "VirtualPTZParamList"). HardwareInfo holds it under the tag "VirtualPTZ".

#include "RecordDecl.h"
#include "VirtualPTZParamItem.h"

#define KV_VirtualPTZParam_FIELDS(F)                         \
    F(bool, InternalFlag)                                    \
    F(bool, ThreeDimensionalPositioningFlag)                 \
    F(bool, OSDSupportFlag)                                  \
    F(int32_t, VirtualPTZType)                               \
    F(std::vector<VirtualPTZParamItem>, VirtualPTZParamList)

KV_RECORD(VirtualPTZParam, BaseDomain, 1805, KV_VirtualPTZParam_FIELDS)

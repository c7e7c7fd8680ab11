#pragma once
// The built-in PTZ of a device: three capability flags, the control type
// and its serial lines (child "PTZParamList"). HardwareInfo holds it under
// the tag "PTZParam".

#include "PTZParam.h"
#include "RecordDecl.h"

#define KV_InternalPTZParam_FIELDS(F)        \
    F(bool, InternalFlag)                    \
    F(bool, ThreeDimensionalPositioningFlag) \
    F(bool, OSDSupportFlag)                  \
    F(int32_t, CtrlType)                     \
    F(std::vector<PTZParam>, PTZParamList)

KV_RECORD(InternalPTZParam, BaseDomain, 1804, KV_InternalPTZParam_FIELDS)

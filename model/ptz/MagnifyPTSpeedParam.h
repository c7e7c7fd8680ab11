#pragma once
// The stage rows of a speed table that apply at one magnification (child
// "PTZStageToSpeedParamList"). Travels only inside a PTSpeedTable.

#include "PTZStageToSpeedParam.h"
#include "RecordDecl.h"

#define KV_MagnifyPTSpeedParam_FIELDS(F)                           \
    F(int32_t, Magnify)                                            \
    F(std::vector<PTZStageToSpeedParam>, PTZStageToSpeedParamList)

KV_RECORD(MagnifyPTSpeedParam, BaseDomain, 1879, KV_MagnifyPTSpeedParam_FIELDS)

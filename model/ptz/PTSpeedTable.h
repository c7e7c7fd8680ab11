#pragma once
// The pan-tilt speed table: a speed type and one entry per magnification
// (child "MagnifyPTSpeedParamList"). Travels only inside a PTZAbilityParam.

#include "MagnifyPTSpeedParam.h"
#include "RecordDecl.h"

#define KV_PTSpeedTable_FIELDS(F)                                \
    F(int32_t, SpeedType)                                        \
    F(std::vector<MagnifyPTSpeedParam>, MagnifyPTSpeedParamList)

KV_RECORD(PTSpeedTable, BaseDomain, 1880, KV_PTSpeedTable_FIELDS)

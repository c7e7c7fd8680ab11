#pragma once
// The PTZ speed parameters: step periods, the stage rows (child "SpeedList",
// items "PTZStageToSpeedParam"), goto and speed limits and an enable flag.
// Its lists are created under "PTZSpeedParamV2List" and written as
// "PTZSpeedParamList".

#include "PTZStageToSpeedParam.h"
#include "RecordDecl.h"

#define KV_PTZSpeedParam_FIELDS(F)                  \
    F(int32_t, PanStepPeriod)                       \
    F(int32_t, TiltStepPeriod)                      \
    F(std::vector<PTZStageToSpeedParam>, SpeedList) \
    F(int32_t, PanGotoMaxSpeed)                     \
    F(int32_t, TiltGotoMaxSpeed)                    \
    F(int32_t, MinSpeed)                            \
    F(int32_t, MaxSpeed)                            \
    F(bool, Enable)

KV_RECORD(PTZSpeedParam, BaseDomain, 254, KV_PTZSpeedParam_FIELDS)

#pragma once
// The temperature check of a device's self-check: the lowest temperature and
// the speed, time and number of tries of a pan/tilt move.

#include "RecordDecl.h"

#define KV_TemperatureCheckParam_FIELDS(F) \
    F(int32_t, LowestTemperature)          \
    F(int32_t, PTMoveSpeedValue)           \
    F(int32_t, PTMoveTime)                 \
    F(int32_t, PTMoveTryTimes)

KV_RECORD(TemperatureCheckParam, BaseDomain, 350, KV_TemperatureCheckParam_FIELDS)

#pragma once
// The scene parameters chosen (so spelled: "Hight"), read strictly, and the
// calibrations "PixelToRealSizeList": kept when the list is missing, replaced
// when it is read whole, a failing list fails the read.

#include <vector>

#include "PixelToRealSize.h"
#include "RecordDecl.h"

#define KV_AdvancedParam_FIELDS(F) \
    F(int32_t, Scene)              \
    F(int32_t, Hight)              \
    F(float, Angle)                \
    F(float, FOV)                  \
    F(int32_t, CameraShake)        \
    F(int32_t, HighNoise)          \
    F(int32_t, LowContrast)        \
    F(int32_t, PeriodMotion)       \
    F(int32_t, PeriodMotionTime)   \
    F(std::vector<PixelToRealSize>, PixelToRealSizeList, kv::keepIfMissing, kv::propagateFailure)

KV_RECORD(AdvancedParam, BaseDomain, 2005, KV_AdvancedParam_FIELDS)

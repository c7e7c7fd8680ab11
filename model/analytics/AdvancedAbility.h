#pragma once
// What the device offers for scene setup: whether it is offered and by which
// library (both must be there; no line), then per scene parameter whether it
// is supported, its range and its unit, one child each. The pixel-to-size
// calibration is the child "PixelToRealSize" with an enable of its own and
// the children "RealSize", "SegmentLayType" and "Segment"; without it, its
// four switches and the RealSize unit are reset.

#include "AbilityFields.h"
#include "RecordDecl.h"

// The PixelToRealSize group is written and read by its first field.
#define KV_AdvancedAbility_FIELDS(F)                                                                    \
    F(bool, enable, kv::failFast)                                                                       \
    F(int32_t, LibId, kv::failFast)                                                                     \
    KV_ABILITY_RANGE_MIN_MAX(F, Scene)                                                                  \
    KV_ABILITY_SWITCH(F, Hight)                                                                         \
    KV_ABILITY_SWITCH(F, Angle)                                                                         \
    KV_ABILITY_SWITCH(F, FOV)                                                                           \
    F(bool, PixelToRealSizeEnable, kv::custom(writePixelToRealSizeAbility, readPixelToRealSizeAbility)) \
    F(bool, RealSizeEnable, kv::mappedWith("PixelToRealSizeEnable"))                                    \
    F(bool, SegmentLayTypeEnable, kv::mappedWith("PixelToRealSizeEnable"))                              \
    F(bool, SegmentEnable, kv::mappedWith("PixelToRealSizeEnable"))                                     \
    KV_ABILITY_RANGE_MIN_MAX(F, CameraShake)                                                            \
    KV_ABILITY_RANGE_MIN_MAX(F, HighNoise)                                                              \
    KV_ABILITY_RANGE_MIN_MAX(F, LowContrast)                                                            \
    KV_ABILITY_RANGE_MIN_MAX(F, PeriodMotion)                                                           \
    KV_ABILITY_RANGE_MIN_MAX(F, PeriodMotionTime)                                                       \
    KV_ABILITY_UNIT(F, Scene)                                                                           \
    KV_ABILITY_UNIT(F, Hight)                                                                           \
    KV_ABILITY_UNIT(F, Angle)                                                                           \
    KV_ABILITY_UNIT(F, FOV)                                                                             \
    F(kv::FixedText<11>, RealSizeUnit, kv::mappedWith("PixelToRealSizeEnable"))                         \
    KV_ABILITY_UNIT(F, PeriodMotionTime)

KV_RECORD(AdvancedAbility, BaseDomain, 2004, KV_AdvancedAbility_FIELDS)

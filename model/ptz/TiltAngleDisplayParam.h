#pragma once
// The tilt angle range of the motor and the tilt angle range shown.
// Travels only inside a PTZAbilityParam.

#include "RecordDecl.h"

#define KV_TiltAngleDisplayParam_FIELDS(F) \
    F(int32_t, MotorTiltMinAngle)          \
    F(int32_t, MotorTiltMaxAngle)          \
    F(int32_t, DisplayTiltMinAngle)        \
    F(int32_t, DisplayTiltMaxAngle)

KV_RECORD(TiltAngleDisplayParam, BaseDomain, 1881, KV_TiltAngleDisplayParam_FIELDS)

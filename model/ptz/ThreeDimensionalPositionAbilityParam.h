#pragma once
// Whether the PTZ unit offers three-dimensional positioning. Travels only inside a
// PTZAbilityParam.

#include "RecordDecl.h"

#define KV_ThreeDimensionalPositionAbilityParam_FIELDS(F) F(bool, Enable)

KV_RECORD(ThreeDimensionalPositionAbilityParam, BaseDomain, 1888, KV_ThreeDimensionalPositionAbilityParam_FIELDS)

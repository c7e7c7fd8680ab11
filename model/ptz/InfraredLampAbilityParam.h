#pragma once
// Whether the PTZ unit offers the infrared lamp. Travels only inside a
// PTZAbilityParam.

#include "RecordDecl.h"

#define KV_InfraredLampAbilityParam_FIELDS(F) F(bool, Enable)

KV_RECORD(InfraredLampAbilityParam, BaseDomain, 1885, KV_InfraredLampAbilityParam_FIELDS)

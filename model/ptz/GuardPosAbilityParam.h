#pragma once
// Whether the PTZ unit offers the guard position. Travels only inside a
// PTZAbilityParam.

#include "RecordDecl.h"

#define KV_GuardPosAbilityParam_FIELDS(F) F(bool, Enable)

KV_RECORD(GuardPosAbilityParam, BaseDomain, 1884, KV_GuardPosAbilityParam_FIELDS)

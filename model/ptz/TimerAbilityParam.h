#pragma once
// Whether the PTZ unit offers PTZ timers. Travels only inside a
// PTZAbilityParam.

#include "RecordDecl.h"

#define KV_TimerAbilityParam_FIELDS(F) F(bool, Enable)

KV_RECORD(TimerAbilityParam, BaseDomain, 1887, KV_TimerAbilityParam_FIELDS)

#pragma once
// Whether the PTZ unit offers the due-north setting. Travels only inside a
// PTZAbilityParam.

#include "RecordDecl.h"

#define KV_DueNorthAbilityParam_FIELDS(F) F(bool, Enable)

KV_RECORD(DueNorthAbilityParam, BaseDomain, 1886, KV_DueNorthAbilityParam_FIELDS)

#pragma once
// The working modes that a device offers, under "WorkingModeList".

#include "RecordDecl.h"
#include "WorkingMode.h"

#define KV_WorkingModeAbility_FIELDS(F) \
    F(std::vector<WorkingMode>, WorkingModeList)

KV_RECORD(WorkingModeAbility, BaseDomain, 402, KV_WorkingModeAbility_FIELDS)

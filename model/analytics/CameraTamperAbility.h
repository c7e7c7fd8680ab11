#pragma once
// What the analytics library offers for the camera tampering rule: the
// library's id, whether the function is offered, and one child per capability.
// The two own attributes (enable, then LibId) are read strictly; the capability
// children never fail a read.

#include "AbilityFields.h"
#include "RecordDecl.h"

#define KV_CameraTamperAbility_FIELDS(F) \
    KV_ABILITY_OWN_ENABLE(F)      \
    F(int32_t, LibId)             \
    KV_ABILITY_RANGE(F, MinTime)  \
    KV_ABILITY_UNIT(F, MinTime)

KV_RECORD(CameraTamperAbility, BaseDomain, 2039, KV_CameraTamperAbility_FIELDS)

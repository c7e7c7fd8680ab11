#pragma once
// What the analytics library offers for head counting: the library's id,
// whether head counting is offered (both read strictly), the region limits,
// the detail and direction switches and the range of the maximum head count
// ("MaxHCNT", without a unit). The children never fail a read.

#include "AbilityFields.h"
#include "RecordDecl.h"

#define KV_HCNTAbility_FIELDS(F)          \
    F(int32_t, LibId)                     \
    KV_ABILITY_REGION(F)                  \
    KV_ABILITY_SWITCH(F, DetailGet)       \
    KV_ABILITY_OWN_ENABLE(F)              \
    KV_ABILITY_SWITCH(F, TriggerDirection) \
    KV_ABILITY_RANGE(F, MaxHCNT)

KV_RECORD(HCNTAbility, BaseDomain, 2040, KV_HCNTAbility_FIELDS)

#pragma once
// What the analytics library offers for the no parking rule: the library's id,
// whether the function is offered, and one child per capability. The two own
// attributes (LibId, then enable) are read strictly; the capability children
// never fail a read.

#include "AbilityFields.h"
#include "RecordDecl.h"

#define KV_NoParkingAbility_FIELDS(F) \
    F(int32_t, LibId)                    \
    KV_ABILITY_SWITCH(F, DetailGet)      \
    KV_ABILITY_REGION_EDGE_NUM(F)        \
    KV_ABILITY_OWN_ENABLE(F)             \
    KV_ABILITY_REGION_MAX_REGION_NUM(F)  \
    KV_ABILITY_RANGE(F, MaxTargetSize)   \
    KV_ABILITY_RANGE(F, MinTargetSize)   \
    KV_ABILITY_RANGE(F, MinTime)         \
    KV_ABILITY_REGION_ENABLE(F)          \
    KV_ABILITY_UNIT(F, MaxTargetSize)    \
    KV_ABILITY_UNIT(F, MinTargetSize)    \
    KV_ABILITY_UNIT(F, MinTime)

KV_RECORD(NoParkingAbility, BaseDomain, 2018, KV_NoParkingAbility_FIELDS)

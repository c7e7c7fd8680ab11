#pragma once
// What the analytics library offers for the multiple trip wire rule: the
// library's id, whether the function is offered, and one child per capability.
// The two own attributes (LibId, then enable) are read strictly; the capability
// children never fail a read.

#include "AbilityFields.h"
#include "RecordDecl.h"

#define KV_MultiTripWireAbility_FIELDS(F) \
    F(int32_t, LibId)                          \
    KV_ABILITY_REGION(F)                       \
    KV_ABILITY_SWITCH(F, DetailGet)            \
    KV_ABILITY_OWN_ENABLE(F)                   \
    KV_ABILITY_RANGE(F, MaxTargetSize)         \
    KV_ABILITY_RANGE(F, MinTargetSize)         \
    KV_ABILITY_RANGE(F, TargetSizeConstrain)   \
    KV_ABILITY_RANGE(F, TargetTypeConstrain)   \
    KV_ABILITY_RANGE(F, TargetType)            \
    KV_ABILITY_RANGE_MIN_MAX(F, TimeInterval)  \
    KV_ABILITY_SWITCH(F, TriggerDirection)     \
    KV_ABILITY_UNIT(F, MaxTargetSize)          \
    KV_ABILITY_UNIT(F, MinTargetSize)          \
    KV_ABILITY_UNIT(F, TargetSizeConstrain)    \
    KV_ABILITY_UNIT(F, TargetTypeConstrain)    \
    KV_ABILITY_UNIT(F, TargetType)             \
    KV_ABILITY_UNIT(F, TimeInterval)

KV_RECORD(MultiTripWireAbility, BaseDomain, 2015, KV_MultiTripWireAbility_FIELDS)

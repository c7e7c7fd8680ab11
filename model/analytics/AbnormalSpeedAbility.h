#pragma once
// What the analytics library offers for the abnormal speed rule: the library's
// id, whether the function is offered, and one child per capability. The two
// own attributes (enable, then LibId) are read strictly; the capability
// children never fail a read. It travels under the element name
// "AbnormalSpeedAblity" (so spelled); its list items carry the class name.

#include "AbilityFields.h"
#include "RecordDecl.h"

#define KV_AbnormalSpeedAbility_FIELDS(F) \
    KV_ABILITY_OWN_ENABLE(F)                          \
    F(int32_t, LibId)                                 \
    KV_ABILITY_REGION(F)                              \
    KV_ABILITY_SWITCH(F, DetailGet)                   \
    KV_ABILITY_RANGE_MIN_MAX(F, TargetTypeConstrain)  \
    KV_ABILITY_RANGE_MIN_MAX(F, TargetType)           \
    KV_ABILITY_RANGE_MIN_MAX(F, TargetSizeConstrain)  \
    KV_ABILITY_RANGE_MIN_MAX(F, MinTargetSize)        \
    KV_ABILITY_RANGE_MIN_MAX(F, MaxTargetSize)        \
    KV_ABILITY_RANGE_MIN_MAX(F, RateLimitingType)     \
    KV_ABILITY_RANGE_MIN_MAX(F, MinRate)              \
    KV_ABILITY_RANGE_MIN_MAX(F, MaxRate)              \
    KV_ABILITY_UNIT(F, TargetTypeConstrain)           \
    KV_ABILITY_UNIT(F, TargetType)                    \
    KV_ABILITY_UNIT(F, TargetSizeConstrain)           \
    KV_ABILITY_UNIT(F, MinTargetSize)                 \
    KV_ABILITY_UNIT(F, MaxTargetSize)                 \
    KV_ABILITY_UNIT(F, RateLimitingType)              \
    KV_ABILITY_UNIT(F, MinRate)                       \
    KV_ABILITY_UNIT(F, MaxRate)

KV_RECORD(AbnormalSpeedAbility, BaseDomain, 2001, KV_AbnormalSpeedAbility_FIELDS, kv::element("AbnormalSpeedAblity"))

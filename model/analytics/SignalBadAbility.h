#pragma once
// What the analytics library offers for the signal loss rule: the library's id,
// whether the function is offered, and one child per capability. The two own
// attributes (LibId, then enable) are read strictly; the capability children
// never fail a read.

#include "AbilityFields.h"
#include "RecordDecl.h"

#define KV_SignalBadAbility_FIELDS(F) \
    F(int32_t, LibId)                \
    KV_ABILITY_OWN_ENABLE(F)         \
    KV_ABILITY_SWITCH(F, DetailGet)

KV_RECORD(SignalBadAbility, BaseDomain, 2033, KV_SignalBadAbility_FIELDS)

#pragma once
// What the analytics library offers for the object left rule: the library's id,
// whether the function is offered, and one child per capability. The two own
// attributes (LibId, then enable) are read strictly; the capability children
// never fail a read.

#include "AbilityFields.h"
#include "RecordDecl.h"

#define KV_ObjLeftAbility_FIELDS(F) KV_ABILITY_STAY_RULE(F)

KV_RECORD(ObjLeftAbility, BaseDomain, 2021, KV_ObjLeftAbility_FIELDS)

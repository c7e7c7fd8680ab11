#pragma once
// The languages a device offers (child "LanguageTypeList", written also when
// empty; a missing one reads as none).

#include <vector>

#include "LanguageType.h"
#include "RecordDecl.h"

#define KV_LanguageAbility_FIELDS(F) \
    F(std::vector<LanguageType>, LanguageTypeList)

KV_RECORD(LanguageAbility, BaseDomain, 157, KV_LanguageAbility_FIELDS)

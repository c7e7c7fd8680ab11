#pragma once
// One privacy mask type with its colours. The type starts at -1, yet a
// missing "BlindType" reads 0.

#include "RGBColor.h"
#include "RecordDecl.h"

#define KV_BlindTypeAbility_FIELDS(F)       \
    F(int32_t, BlindType, kv::def(-1))      \
    F(std::vector<RGBColor>, RGBColorList)

KV_RECORD(BlindTypeAbility, BaseDomain, 1893, KV_BlindTypeAbility_FIELDS)

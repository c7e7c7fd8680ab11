#pragma once
// A recorder's decoding ability: one entry per layout mode. The recorder's
// device ability nests it.

#include "LayoutDecodingAbility.h"
#include "RecordDecl.h"

#define KV_DecodingAbility_FIELDS(F) \
    F(std::vector<LayoutDecodingAbility>, LayoutDecodingAbilityList)

KV_RECORD(DecodingAbility, BaseDomain, 94, KV_DecodingAbility_FIELDS)

#pragma once
// The decoding ability of one layout mode, per group of sub-windows.

#include "RecordDecl.h"
#include "SubWinDecodingAbility.h"

#define KV_LayoutDecodingAbility_FIELDS(F) \
    F(int32_t, LayoutModeID)               \
    F(std::vector<SubWinDecodingAbility>, SubWinDecodingAbilityList)

KV_RECORD(LayoutDecodingAbility, BaseDomain, 160, KV_LayoutDecodingAbility_FIELDS)

#pragma once
// The screen layouts a recorder offers (child "LayoutModelList", written also
// when empty; a missing one reads as no layouts). The recorder's device
// ability and the web ability nest it.

#include "LayoutModel.h"
#include "RecordDecl.h"

#define KV_LayoutAbility_FIELDS(F) \
    F(std::vector<LayoutModel>, LayoutModelList)

KV_RECORD(LayoutAbility, BaseDomain, 159, KV_LayoutAbility_FIELDS)

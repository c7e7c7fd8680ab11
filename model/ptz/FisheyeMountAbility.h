#pragma once
// The mount types a fisheye camera accepts, in the device's order (child
// "FisheyeMountTypeList" with one "FisheyeMountType" per type). The list is
// kept when the child or all its items are missing; items without the
// attribute are skipped. Nested in FisheyeAbility as "FishMountAbility".

#include "RecordDecl.h"

#define KV_FisheyeMountAbility_FIELDS(F)                                           \
    F(std::vector<int32_t>, FisheyeMountTypeList, kv::itemTag("FisheyeMountType"))

KV_RECORD(FisheyeMountAbility, BaseDomain, 4503, KV_FisheyeMountAbility_FIELDS)

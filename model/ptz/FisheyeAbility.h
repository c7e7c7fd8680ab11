#pragma once
// What a fisheye camera can do: the support flag, the accepted mount types
// (child "FishMountAbility", kept when missing) and one entry per video
// mode (child "FisheyeVideoAbilityList", emptied when missing).

#include "FisheyeMountAbility.h"
#include "FisheyeVideoAbility.h"
#include "RecordDecl.h"

#define KV_FisheyeAbility_FIELDS(F)                              \
    F(bool, FisheyeSupportFlag)                                  \
    F(FisheyeMountAbility, FishMountAbility)                     \
    F(std::vector<FisheyeVideoAbility>, FisheyeVideoAbilityList)

KV_RECORD(FisheyeAbility, BaseDomain, 4510, KV_FisheyeAbility_FIELDS)

#pragma once
// One fisheye video mode with the dewarp modes it offers (child
// "DewarpModeList", emptied when missing).

#include "FisheyeDewarpMode.h"
#include "RecordDecl.h"

#define KV_FisheyeVideoAbility_FIELDS(F)              \
    F(int32_t, FisheyeVideoMode)                      \
    F(std::vector<FisheyeDewarpMode>, DewarpModeList)

KV_RECORD(FisheyeVideoAbility, BaseDomain, 4507, KV_FisheyeVideoAbility_FIELDS)

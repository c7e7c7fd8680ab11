#pragma once
// Region dewarping of a fisheye camera: the dewarp mode and its regions
// (child "RegionDewarpList", emptied when missing).

#include "RecordDecl.h"
#include "RegionDewarp.h"

#define KV_FisheyeRegionDewarp_FIELDS(F)           \
    F(int32_t, DewarpMode)                         \
    F(std::vector<RegionDewarp>, RegionDewarpList)

KV_RECORD(FisheyeRegionDewarp, BaseDomain, 4506, KV_FisheyeRegionDewarp_FIELDS)

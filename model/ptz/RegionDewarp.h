#pragma once
// One dewarped region of a fisheye view and whether it is zoomed in.

#include "RecordDecl.h"

#define KV_RegionDewarp_FIELDS(F) \
    F(int32_t, RegionID)          \
    F(bool, ZoomInFlag)

KV_RECORD(RegionDewarp, BaseDomain, 4509, KV_RegionDewarp_FIELDS)

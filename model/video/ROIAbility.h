#pragma once
// What a video channel offers for region-of-interest encoding: a support
// flag, the largest number of regions, scale and level, and the QP value of
// each level.

#include "ROILevelQP.h"
#include "RecordDecl.h"

#define KV_ROIAbility_FIELDS(F)                \
    F(bool, Support)                           \
    F(int32_t, MaxNum)                         \
    F(int32_t, MaxScale)                       \
    F(int32_t, MaxLevel)                       \
    F(std::vector<ROILevelQP>, ROILevelQPList)

KV_RECORD(ROIAbility, BaseDomain, 293, KV_ROIAbility_FIELDS)

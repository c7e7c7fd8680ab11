#pragma once
// One region-of-interest level with its QP value.

#include "RecordDecl.h"

#define KV_ROILevelQP_FIELDS(F) \
    F(int32_t, Level)           \
    F(int32_t, QP)

KV_RECORD(ROILevelQP, BaseDomain, 1858, KV_ROILevelQP_FIELDS)

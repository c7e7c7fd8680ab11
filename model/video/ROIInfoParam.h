#pragma once
// One region of interest of one stream: name, stream, index, switch, level
// and the region's rectangle.

#include "AreaParam.h"
#include "RecordDecl.h"

#define KV_ROIInfoParam_FIELDS(F) \
    F(std::string, Name)          \
    F(int32_t, StreamID)          \
    F(int32_t, IndexID)           \
    F(bool, EnableFlag)           \
    F(int32_t, ROILevel)          \
    F(AreaParam, AreaParam)

KV_RECORD(ROIInfoParam, BaseDomain, 295, KV_ROIInfoParam_FIELDS)

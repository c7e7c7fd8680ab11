#pragma once
// The regions of interest of one stream.

#include "ROIInfoParam.h"
#include "RecordDecl.h"

#define KV_ROIConfigure_FIELDS(F)                  \
    F(int32_t, StreamID)                           \
    F(std::vector<ROIInfoParam>, ROIInfoParamList)

KV_RECORD(ROIConfigure, BaseDomain, 294, KV_ROIConfigure_FIELDS)

#pragma once
// The regions of interest of one channel. The list comes first: its wrapper
// is written and read before the channel id.

#include "ROIInfoParam.h"
#include "RecordDecl.h"

#define KV_CameraROIInfoParam_FIELDS(F)            \
    F(std::vector<ROIInfoParam>, ROIInfoParamList) \
    F(int32_t, ChannelID)

KV_RECORD(CameraROIInfoParam, BaseDomain, 421, KV_CameraROIInfoParam_FIELDS)

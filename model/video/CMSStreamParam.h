#pragma once
// The video encoding settings of one channel, as a list.

#include "RecordDecl.h"
#include "VideoEncodeQuality.h"

#define KV_CMSStreamParam_FIELDS(F)                            \
    F(int32_t, ChannelId)                                      \
    F(std::vector<VideoEncodeQuality>, VideoEncodeQualityList)

KV_RECORD(CMSStreamParam, BaseDomain, 78, KV_CMSStreamParam_FIELDS)

#pragma once
// Sets the encode qualities of a consumer (child "VideoEncodeQualityList";
// a missing child empties the list).

#include "RecordDecl.h"
#include "VideoEncodeQuality.h"

#define KV_EtConfigureVideoEncodeQualityReq_FIELDS(F)          \
    F(std::vector<VideoEncodeQuality>, VideoEncodeQualityList) \
    F(int32_t, ConsumerId)

KV_RECORD(EtConfigureVideoEncodeQualityReq, BaseDomain, 1071, KV_EtConfigureVideoEncodeQualityReq_FIELDS)

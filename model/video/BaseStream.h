#pragma once
// One base stream of a channel with the encoders it offers.

#include "RecordDecl.h"
#include "VideoEncoderParam.h"

#define KV_BaseStream_FIELDS(F)                              \
    F(int32_t, StreamID)                                     \
    F(std::vector<VideoEncoderParam>, VideoEncoderParamList)

KV_RECORD(BaseStream, BaseDomain, 1870, KV_BaseStream_FIELDS)

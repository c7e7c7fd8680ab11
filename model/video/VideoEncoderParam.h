#pragma once
// One encoder that a base stream offers: encoder type and name, the encode
// levels (one comma-joined attribute) and the parameter items, which lie under
// a wrapper that bears the items' own tag "VideoEncoderParamItem".

#include "RecordDecl.h"
#include "VideoEncoderParamItem.h"

#define KV_VideoEncoderParam_FIELDS(F)                                                                  \
    F(int32_t, VideoEncoderType)                                                                        \
    F(std::string, EncodeTypeName)                                                                      \
    F(std::vector<int32_t>, EncodeLevelList, kv::csv)                                                   \
    F(std::vector<VideoEncoderParamItem>, VideoEncoderParamItemList, kv::name("VideoEncoderParamItem"))

KV_RECORD(VideoEncoderParam, BaseDomain, 1872, KV_VideoEncoderParam_FIELDS)

#pragma once
// What one encoder allows at one resolution: resolution id and name, width
// and height (spelled "Hight"), frame-rate, bit-rate, quality and I-frame
// interval ranges, and the bit-rate types as one text. Travels only inside
// encoder abilities and encoder parameters.

#include "RecordDecl.h"

#define KV_VideoEncoderParamItem_FIELDS(F) \
    F(int32_t, ResolutionId)               \
    F(std::string, Name)                   \
    F(int32_t, Width)                      \
    F(int32_t, Hight)                      \
    F(int32_t, MaxFrameRate)               \
    F(int32_t, MinFrameRate)               \
    F(std::string, BitRateTypeList)        \
    F(int32_t, MaxBitRate)                 \
    F(int32_t, MinBitRate)                 \
    F(int32_t, MaxQuality)                 \
    F(int32_t, MinQuality)                 \
    F(int32_t, MaxIFrameInterval)          \
    F(int32_t, MinIFrameInterval)

KV_RECORD(VideoEncoderParamItem, BaseDomain, 1867, KV_VideoEncoderParamItem_FIELDS)

#pragma once
// The encoding settings of one video stream. The frame rate is a double.

#include "RecordDecl.h"

#define KV_VideoEncodeQuality_FIELDS(F) \
    F(int32_t, VideoSystem)             \
    F(double, FrameRate)                \
    F(int32_t, ImageFormatId)           \
    F(int32_t, BitRateType)             \
    F(int32_t, BitRate)                 \
    F(int32_t, Quant)                   \
    F(int32_t, IFrameInterval)          \
    F(int32_t, EncodeType)              \
    F(int32_t, Quality)                 \
    F(int32_t, CodingFlag)

KV_RECORD(VideoEncodeQuality, BaseDomain, 375, KV_VideoEncodeQuality_FIELDS)

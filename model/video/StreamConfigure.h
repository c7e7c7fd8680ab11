#pragma once
// The configuration of one encoded stream. The width comes before the
// height, and the frame rate is a double ("25.000000").

#include "RecordDecl.h"

#define KV_StreamConfigure_FIELDS(F) \
    F(int32_t, StreamId)             \
    F(std::string, StreamName)       \
    F(int32_t, VideoWidth)           \
    F(int32_t, VideoHeight)          \
    F(double, FrameRate)             \
    F(int32_t, BitRateType)          \
    F(int32_t, BitRate)              \
    F(int32_t, Quality)              \
    F(int32_t, IFrameInterval)       \
    F(int32_t, IFrameIntervalUnit)   \
    F(int32_t, VideoEncoderType)     \
    F(int32_t, VideoEncodeLevel)     \
    F(int32_t, AudioEncoderType)     \
    F(int32_t, ResolutionId)

KV_RECORD(StreamConfigure, BaseDomain, 339, KV_StreamConfigure_FIELDS)

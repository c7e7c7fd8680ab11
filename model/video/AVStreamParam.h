#pragma once
// The encoding parameters of one audio-video stream of a channel: picture
// size (height first), a whole-number frame rate, bit-rate type and bit rate,
// quality, I-frame interval and its unit, encoder types and encode level.

#include "RecordDecl.h"

#define KV_AVStreamParam_FIELDS(F) \
    F(int32_t, ChannelId)          \
    F(int32_t, StreamId)           \
    F(std::string, StreamName)     \
    F(int32_t, VideoHeight)        \
    F(int32_t, VideoWidth)         \
    F(int32_t, FrameRate)          \
    F(int32_t, BitRateType)        \
    F(int32_t, BitRate)            \
    F(int32_t, Quality)            \
    F(int32_t, IFrameInterval)     \
    F(int32_t, IFrameIntervalUnit) \
    F(int32_t, VideoEncoderType)   \
    F(int32_t, VideoEncodeLevel)   \
    F(int32_t, AudioEncoderType)

KV_RECORD(AVStreamParam, BaseDomain, 46, KV_AVStreamParam_FIELDS)

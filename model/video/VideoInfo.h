#pragma once
// The format of a video stream: bit rate, bit-error rate and time per frame,
// the fields of a bitmap information header (planes and bit count 16 bits
// wide), and the SPS/PPS parameter-set data as text with its length. The
// length is carried as it is: it is never computed from the text nor used to
// size anything.

#include "RecordDecl.h"

#define KV_VideoInfo_FIELDS(F)  \
    F(int32_t, BitRate)         \
    F(int32_t, BitErrorRate)    \
    F(int32_t, TimePerFrame)    \
    F(int32_t, Size)            \
    F(int32_t, Width)           \
    F(int32_t, Height)          \
    F(uint16_t, Planes)         \
    F(uint16_t, BitCount)       \
    F(int32_t, Compression)     \
    F(int32_t, SizeImage)       \
    F(int32_t, XPelsPerMeter)   \
    F(int32_t, YPelsPerMeter)   \
    F(int32_t, ClrUsed)         \
    F(int32_t, ClrImportant)    \
    F(std::string, SPS_PPSData) \
    F(int32_t, SPS_PPSDataLen)

KV_RECORD(VideoInfo, BaseDomain, 378, KV_VideoInfo_FIELDS)

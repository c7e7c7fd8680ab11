#pragma once
// An audio format: the fields of a wave-format header (format tag, channels,
// sample rate, average byte rate, block alignment, bits per sample, extra
// format bytes) and the encode type. AudioInfo and AudioEncodeQuality share
// the one field list and differ in type id and element name.

#include "RecordDecl.h"

#define KV_AudioFormat_FIELDS(F) \
    F(uint16_t, FormatTag)       \
    F(uint16_t, Channels)        \
    F(int32_t, SamplesPerSec)    \
    F(int32_t, AvgBytesPerSec)   \
    F(uint16_t, BlockAlign)      \
    F(uint16_t, BitsPerSample)   \
    F(uint16_t, CBSize)          \
    F(int32_t, EncodeType)

KV_RECORD(AudioInfo, BaseDomain, 36, KV_AudioFormat_FIELDS)
KV_RECORD(AudioEncodeQuality, BaseDomain, 33, KV_AudioFormat_FIELDS)

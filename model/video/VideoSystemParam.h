#pragma once
// A video system number with one frequency.

#include "RecordDecl.h"

#define KV_VideoSystemParam_FIELDS(F) \
    F(int32_t, VideoSystemId)         \
    F(int32_t, Frequency)

KV_RECORD(VideoSystemParam, BaseDomain, 1852, KV_VideoSystemParam_FIELDS)

#pragma once
// A picture size (height first) with the name of its resolution.

#include "RecordDecl.h"

#define KV_VideoResolution_FIELDS(F) \
    F(int32_t, VideoHeight)          \
    F(int32_t, VideoWidth)           \
    F(std::string, ResolutionName)

KV_RECORD(VideoResolution, BaseDomain, 386, KV_VideoResolution_FIELDS)

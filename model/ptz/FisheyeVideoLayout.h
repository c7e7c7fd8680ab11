#pragma once
// One fisheye video layout: the dewarp mode and the rectangles of its
// channels (child "VideoRectList", emptied when missing).

#include "RecordDecl.h"
#include "VideoRect.h"

#define KV_FisheyeVideoLayout_FIELDS(F)      \
    F(int32_t, DewarpMode)                   \
    F(std::vector<VideoRect>, VideoRectList)

KV_RECORD(FisheyeVideoLayout, BaseDomain, 4508, KV_FisheyeVideoLayout_FIELDS)

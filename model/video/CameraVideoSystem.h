#pragma once
// The video system setting of one channel.

#include "RecordDecl.h"
#include "VideoSystemParam.h"

#define KV_CameraVideoSystem_FIELDS(F)    \
    F(int32_t, ChannelId)                 \
    F(VideoSystemParam, VideoSystemParam)

KV_RECORD(CameraVideoSystem, BaseDomain, 119, KV_CameraVideoSystem_FIELDS)

#pragma once
// The source resolution of one camera: its number, a video system and a
// picture size.

#include "RecordDecl.h"
#include "VideoResolution.h"
#include "VideoSystem.h"

#define KV_SourceResolution_FIELDS(F)   \
    F(int32_t, CameraId)                \
    F(VideoSystem, VideoSystem)         \
    F(VideoResolution, VideoResolution)

KV_RECORD(SourceResolution, BaseDomain, 333, KV_SourceResolution_FIELDS)

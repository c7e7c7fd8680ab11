#pragma once
// The video and audio encoding of one camera.

#include "AudioFormats.h"
#include "RecordDecl.h"
#include "VideoEncodeQuality.h"

#define KV_EncodeQuality_FIELDS(F)            \
    F(int32_t, CameraId)                      \
    F(VideoEncodeQuality, VideoEncodeQuality) \
    F(AudioEncodeQuality, AudioEncodeQuality)

KV_RECORD(EncodeQuality, BaseDomain, 129, KV_EncodeQuality_FIELDS)

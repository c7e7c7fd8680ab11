#pragma once
// The video and audio encoding quality of a camera's recordings.

#include "AudioEncodeQuality.h"
#include "RecordDecl.h"
#include "VideoEncodeQuality.h"

#define KV_RecordQualityParam_FIELDS(F)        \
    F(int32_t, CameraId)                       \
    F(VideoEncodeQuality, VideoEncodeQuality)  \
    F(AudioEncodeQuality, AudioEncodeQuality)

KV_RECORD(RecordQualityParam, BaseDomain, 279, KV_RecordQualityParam_FIELDS)

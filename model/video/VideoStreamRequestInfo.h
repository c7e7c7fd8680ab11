#pragma once
// A request for a camera's video stream; "Mode" goes before
// "DataChannelId".

#include "RecordDecl.h"

#define KV_VideoStreamRequestInfo_FIELDS(F) \
    F(int32_t, CameraId)                    \
    F(int32_t, StreamId)                    \
    F(int32_t, Mode)                        \
    F(int32_t, DataChannelId)

KV_RECORD(VideoStreamRequestInfo, BaseDomain, 388, KV_VideoStreamRequestInfo_FIELDS)

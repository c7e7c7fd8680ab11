#pragma once
// A request for a channel's video stream parameters; "DataChannelId" goes
// before "Mode".

#include "RecordDecl.h"

#define KV_VideoStreamParamReq_FIELDS(F) \
    F(int32_t, ChannelId)                \
    F(int32_t, StreamId)                 \
    F(int32_t, DataChannelId)            \
    F(int32_t, Mode)

KV_RECORD(VideoStreamParamReq, BaseDomain, 1104, KV_VideoStreamParamReq_FIELDS)

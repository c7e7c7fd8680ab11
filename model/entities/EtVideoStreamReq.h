#pragma once
// A video stream request ("ChannelID" and "StreamID" as spelt).

#include "RecordDecl.h"

#define KV_EtVideoStreamReq_FIELDS(F) \
    F(int32_t, ChannelID)             \
    F(int32_t, StreamID)              \
    F(int32_t, StreamFormat)          \
    F(int32_t, DataChannelId)

KV_RECORD(EtVideoStreamReq, BaseDomain, 823, KV_EtVideoStreamReq_FIELDS)

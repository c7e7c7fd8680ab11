#pragma once
// A channel and one of its streams.

#include "RecordDecl.h"

#define KV_StreamlInfo_FIELDS(F) \
    F(int32_t, ChannelId)        \
    F(int32_t, StreamId)

KV_RECORD(StreamlInfo, BaseDomain, 341, KV_StreamlInfo_FIELDS)

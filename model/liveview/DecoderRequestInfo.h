#pragma once
// A decoder request naming a window and a data channel.

#include "RecordDecl.h"

#define KV_DecoderRequestInfo_FIELDS(F) \
    F(int32_t, WindowId)                \
    F(int32_t, DataChannelId)

KV_RECORD(DecoderRequestInfo, BaseDomain, 93, KV_DecoderRequestInfo_FIELDS)

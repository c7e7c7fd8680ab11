#pragma once
// The answer to a stream request: a consumer id, the address to take the
// stream from and the stream's parameters.

#include "AVStreamParam.h"
#include "InetAddr.h"
#include "RecordDecl.h"

#define KV_VideoStreamResponseInfo_FIELDS(F) \
    F(int32_t, ConsumerId)                   \
    F(InetAddr, InetAddr)                    \
    F(AVStreamParam, AVStreamParam)

KV_RECORD(VideoStreamResponseInfo, BaseDomain, 389, KV_VideoStreamResponseInfo_FIELDS)

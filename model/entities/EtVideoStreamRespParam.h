#pragma once
// The reply to a video stream request: the consumer id and the stream's
// address (child "StreamAddr").

#include "InetAddr.h"
#include "RecordDecl.h"

#define KV_EtVideoStreamRespParam_FIELDS(F) \
    F(int32_t, ConsumerId)                  \
    F(InetAddr, StreamAddr)

KV_RECORD(EtVideoStreamRespParam, BaseDomain, 1048, KV_EtVideoStreamRespParam_FIELDS)

#pragma once
// The answer about a record stream: its consumer, its address (the child
// "InetAddr") and its manager.

#include "InetAddr.h"
#include "RecordDecl.h"

#define KV_RecordStreamResponseInfo_FIELDS(F) \
    F(int32_t, ConsumerId)                    \
    F(InetAddr, InetAddr)                     \
    F(int32_t, ManagerId)

KV_RECORD(RecordStreamResponseInfo, BaseDomain, 285, KV_RecordStreamResponseInfo_FIELDS)

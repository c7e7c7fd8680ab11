#pragma once
// A sequence number, a port (a full int) and an IP address.

#include "RecordDecl.h"

#define KV_ResponseInfo_FIELDS(F) \
    F(int32_t, SequenceId)        \
    F(int32_t, Port)              \
    F(std::string, IP)

KV_RECORD(ResponseInfo, BaseDomain, 291, KV_ResponseInfo_FIELDS)

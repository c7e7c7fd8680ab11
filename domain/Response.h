#pragma once
// The three values of a reply.

#include "RecordDecl.h"

#define KV_Response_FIELDS(F) \
    F(int32_t, RequestId)     \
    F(int32_t, SucceedFlag)   \
    F(int32_t, ErrorNo)

KV_RECORD(Response, BaseDomain, 415, KV_Response_FIELDS)

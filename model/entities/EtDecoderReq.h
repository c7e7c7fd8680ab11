/*
 * Record 1077, which pairs a decoder window id with a data channel id.
 */
#pragma once
// A decoder request.

#include "RecordDecl.h"

#define KV_EtDecoderReq_FIELDS(F) \
    F(int32_t, WindowId)          \
    F(int32_t, DataChannelId)

KV_RECORD(EtDecoderReq, BaseDomain, 1077, KV_EtDecoderReq_FIELDS)

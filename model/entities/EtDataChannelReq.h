/*
 * Record 821, which asks for a data channel by ChannelID and LinkMode.
 */
#pragma once
// A data channel request.

#include "RecordDecl.h"

#define KV_EtDataChannelReq_FIELDS(F) \
    F(int32_t, ChannelID)             \
    F(int32_t, LinkMode)

KV_RECORD(EtDataChannelReq, BaseDomain, 821, KV_EtDataChannelReq_FIELDS)

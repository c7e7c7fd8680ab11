#pragma once
// A request to close an RS-485 data channel.

#include "RecordDecl.h"

#define KV_EtRS485ChannelClose_FIELDS(F) \
    F(int32_t, ComId)                    \
    F(int32_t, ConsumerId)

KV_RECORD(EtRS485ChannelClose, BaseDomain, 1018, KV_EtRS485ChannelClose_FIELDS)

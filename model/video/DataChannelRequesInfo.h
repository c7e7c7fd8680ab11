#pragma once
// A request for a data channel: transfer protocol and channel type.

#include "RecordDecl.h"

#define KV_DataChannelRequesInfo_FIELDS(F) \
    F(int32_t, TransferProtocol)           \
    F(int32_t, ChannelType)

KV_RECORD(DataChannelRequesInfo, BaseDomain, 89, KV_DataChannelRequesInfo_FIELDS)

#pragma once
// The id of a data channel.

#include "RecordDecl.h"

#define KV_EtDataChannelId_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(EtDataChannelId, BaseDomain, 1053, KV_EtDataChannelId_FIELDS)

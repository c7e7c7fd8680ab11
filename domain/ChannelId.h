#pragma once
// A channel number (sent with the adapter-list requests).

#include "RecordDecl.h"

#define KV_ChannelId_FIELDS(F) F(int32_t, Id)

KV_RECORD(ChannelId, BaseDomain, 806, KV_ChannelId_FIELDS)

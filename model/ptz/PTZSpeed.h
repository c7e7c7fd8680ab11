#pragma once
// The PTZ speed of one channel. A new record holds the speed 32; a read
// without the attribute stores 0.

#include "RecordDecl.h"

#define KV_PTZSpeed_FIELDS(F)      \
    F(int32_t, ChannelId)          \
    F(int32_t, Speed, kv::def(32))

KV_RECORD(PTZSpeed, BaseDomain, 253, KV_PTZSpeed_FIELDS)

#pragma once
// The loudhailer settings of one channel: switch, type and volume.

#include "RecordDecl.h"

#define KV_LoudhailerParam_FIELDS(F) \
    F(int32_t, ChannelId)            \
    F(bool, LoudhailerEnableFlag)    \
    F(int32_t, LoudhailerType)       \
    F(int32_t, Volume)

KV_RECORD(LoudhailerParam, BaseDomain, 173, KV_LoudhailerParam_FIELDS)

#pragma once
// The tone-arm settings of one channel: switch, type and volume.

#include "RecordDecl.h"

#define KV_ToneArmParam_FIELDS(F) \
    F(int32_t, ChannelId)         \
    F(bool, ToneArmEnableFlag)    \
    F(int32_t, ToneArmType)       \
    F(int32_t, Volume)

KV_RECORD(ToneArmParam, BaseDomain, 356, KV_ToneArmParam_FIELDS)

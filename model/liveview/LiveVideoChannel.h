#pragma once
// One channel shown in a live-view window: the device and its channel number.

#include "RecordDecl.h"

#define KV_LiveVideoChannel_FIELDS(F) \
    F(std::string, DeviceID)          \
    F(int32_t, ChannelID)

KV_RECORD(LiveVideoChannel, BaseDomain, 162, KV_LiveVideoChannel_FIELDS)

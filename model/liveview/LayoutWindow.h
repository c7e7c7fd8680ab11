#pragma once
// One window of a live-view layout with the channels it shows (child
// "LiveVideoChannelList", written also when empty; a missing one reads as no
// channels).

#include "LiveVideoChannel.h"
#include "RecordDecl.h"

#define KV_LayoutWindow_FIELDS(F) \
    F(int32_t, WinId)             \
    F(std::vector<LiveVideoChannel>, LiveVideoChannelList)

KV_RECORD(LayoutWindow, BaseDomain, 163, KV_LayoutWindow_FIELDS)

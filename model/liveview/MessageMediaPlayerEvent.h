#pragma once
// A player's message about an event in a window, with the playback time.

#include "RecordDecl.h"

#define KV_MessageMediaPlayerEvent_FIELDS(F) \
    F(int32_t, DisplayId)                    \
    F(int32_t, WindowId)                     \
    F(int32_t, EventId)                      \
    F(int32_t, PlaybackTime)

KV_RECORD(MessageMediaPlayerEvent, BaseDomain, 5311, KV_MessageMediaPlayerEvent_FIELDS)

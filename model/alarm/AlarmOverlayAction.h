#pragma once
// An on-screen text laid over a channel's video by a camera's alarm. The text
// travels as the child "OSDInfo"; a missing child keeps it.

#include "OSDInfo.h"
#include "RecordDecl.h"

#define KV_AlarmOverlayAction_FIELDS(F) \
    F(int32_t, EventTypeId)             \
    F(std::string, DeviceId)            \
    F(int32_t, ChannelId)               \
    F(OSDInfo, OSDInfo)

KV_RECORD(AlarmOverlayAction, BaseDomain, 19, KV_AlarmOverlayAction_FIELDS)

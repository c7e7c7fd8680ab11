#pragma once
// Whether a device has a video output and whether it can be configured. The
// audio-video ability nests it.

#include "RecordDecl.h"

#define KV_VideoOutAbility_FIELDS(F) \
    F(bool, VideoOutConfigurable)    \
    F(bool, SupportVideoOut)

KV_RECORD(VideoOutAbility, BaseDomain, 384, KV_VideoOutAbility_FIELDS)

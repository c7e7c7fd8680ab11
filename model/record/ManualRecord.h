#pragma once
// The control of a channel's manual recording.

#include "RecordDecl.h"

#define KV_ManualRecord_FIELDS(F) \
    F(int32_t, ChannelId)         \
    F(int32_t, ControlType)       \
    F(int32_t, Status)            \
    F(int32_t, Duration)

KV_RECORD(ManualRecord, BaseDomain, 808, KV_ManualRecord_FIELDS)

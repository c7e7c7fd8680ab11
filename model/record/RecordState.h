#pragma once
// The recording state of a device channel. Received bodies always make this
// record from "RecordState" and "RecordStateList", never the protocol entity
// of the same name; that entity writes and reads its child "RecordStateList"
// with this record's list forms.

#include "RecordDecl.h"

#define KV_RecordState_FIELDS(F) \
    F(std::string, DeviceId)     \
    F(int32_t, ChannelId)        \
    F(int32_t, State)

KV_RECORD(RecordState, BaseDomain, 282, KV_RecordState_FIELDS)

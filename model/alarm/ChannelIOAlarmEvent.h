#pragma once
// The alarm-input events of one channel. "ChannelID" is required: an element
// without it does not read, and the record stays as it was.

#include "IOAlarmEvent.h"
#include "RecordDecl.h"

#define KV_ChannelIOAlarmEvent_FIELDS(F)                    \
    F(int32_t, ChannelID, kv::def(-1), kv::failFast)        \
    F(std::vector<IOAlarmEvent>, IOAlarmEventList)

KV_RECORD(ChannelIOAlarmEvent, BaseDomain, 5101, KV_ChannelIOAlarmEvent_FIELDS)

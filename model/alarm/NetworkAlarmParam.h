#pragma once
// The network alarm settings: an interval and the network alarm events
// (child "NetworkAlarmEventList"; a missing child empties them).

#include "NetworkAlarmEvent.h"
#include "RecordDecl.h"

#define KV_NetworkAlarmParam_FIELDS(F) \
    F(int32_t, Interval)               \
    F(std::vector<NetworkAlarmEvent>, NetworkAlarmEventList)

KV_RECORD(NetworkAlarmParam, BaseDomain, 201, KV_NetworkAlarmParam_FIELDS)

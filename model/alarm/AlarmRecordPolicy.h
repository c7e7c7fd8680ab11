#pragma once
// The recording policy of alarms: pre- and post-alarm times, flags, and the
// alarms it applies to (child "AlarmEventList"; a missing child empties it).

#include "AlarmEvent.h"
#include "RecordDecl.h"

#define KV_AlarmRecordPolicy_FIELDS(F) \
    F(int32_t, PreTime)                \
    F(int32_t, DelayTime)              \
    F(bool, Locked)                    \
    F(bool, Opened)                    \
    F(std::vector<AlarmEvent>, AlarmEventList)

KV_RECORD(AlarmRecordPolicy, BaseDomain, 24, KV_AlarmRecordPolicy_FIELDS)

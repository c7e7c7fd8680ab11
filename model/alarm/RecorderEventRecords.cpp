// Recorder alarm events: IOAlarmEvent, MotionDetectEvent, DiskAlarmEvent,
// NetworkAlarmEvent and ChannelIOAlarmEvent. The source child is kept when it
// is missing; every action list is replaced on reading, a missing one by an
// empty list. Nothing is printed.

#include "ChannelIOAlarmEvent.h"
#include "DiskAlarmEvent.h"
#include "IOAlarmEvent.h"
#include "MotionDetectEvent.h"
#include "NetworkAlarmEvent.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(IOAlarmEvent, KV_IOAlarmEvent_FIELDS)
KV_RECORD_IMPL(MotionDetectEvent, KV_MotionDetectEvent_FIELDS)
KV_RECORD_IMPL(DiskAlarmEvent, KV_DiskAlarmEvent_FIELDS)
KV_RECORD_IMPL(NetworkAlarmEvent, KV_NetworkAlarmEvent_FIELDS)
KV_RECORD_IMPL(ChannelIOAlarmEvent, KV_ChannelIOAlarmEvent_FIELDS)

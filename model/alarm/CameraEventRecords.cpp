// Camera alarm events: MotionDetectionEvent, MotionDetectionEventV2,
// AlarmIOEvent and CameraMaskEvent. Nested settings and schedules are kept
// when their child is missing; action lists are replaced on reading, a
// missing one by an empty list. Nothing is printed.

#include "AlarmIOEvent.h"
#include "CameraMaskEvent.h"
#include "MotionDetectionEvent.h"
#include "MotionDetectionEventV2.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(MotionDetectionEvent, KV_MotionDetectionEvent_FIELDS)
KV_RECORD_IMPL(MotionDetectionEventV2, KV_MotionDetectionEventV2_FIELDS)
KV_RECORD_IMPL(AlarmIOEvent, KV_AlarmIOEvent_FIELDS)
KV_RECORD_IMPL(CameraMaskEvent, KV_CameraMaskEvent_FIELDS)

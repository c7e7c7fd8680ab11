// Camera tamper, video-loss and disk alarm events: OcclusionDetectionEvent,
// VideoLoseDetectionEvent and DiskAlarmParamV2. Nested settings and schedules
// are kept when their child is missing; action lists are replaced on reading,
// a missing one by an empty list. Nothing is printed.

#include "DiskAlarmParamV2.h"
#include "OcclusionDetectionEvent.h"
#include "RecordImpl.h"
#include "VideoLoseDetectionEvent.h"

KV_RECORD_IMPL(OcclusionDetectionEvent, KV_OcclusionDetectionEvent_FIELDS)
KV_RECORD_IMPL(VideoLoseDetectionEvent, KV_VideoLoseDetectionEvent_FIELDS)
KV_RECORD_IMPL(DiskAlarmParamV2, KV_DiskAlarmParamV2_FIELDS)

// Recording entities: queries, time segments, policies with their schedules,
// record open, record states, the recording service state, the first time
// stamp of a segment, result counts and begin times.

#include "EtBeginTime.h"
#include "EtRecordOpen.h"
#include "EtRecordPolicy.h"
#include "EtRecordQuery.h"
#include "EtRecordSegmentFirstTimeStampResp.h"
#include "EtRecordServiceState.h"
#include "EtRecordState.h"
#include "EtRecordTimeSegment.h"
#include "EtResultNumber.h"
#include "EtScheduleTime.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtRecordQuery, KV_EtRecordQuery_FIELDS)
KV_RECORD_IMPL(EtRecordTimeSegment, KV_EtRecordTimeSegment_FIELDS)
KV_RECORD_IMPL(EtScheduleTime, KV_EtScheduleTime_FIELDS)
KV_RECORD_IMPL(EtRecordPolicy, KV_EtRecordPolicy_FIELDS)
KV_RECORD_IMPL(EtRecordOpen, KV_EtRecordOpen_FIELDS)
KV_RECORD_IMPL(EtRecordState, KV_EtRecordState_FIELDS)
KV_RECORD_IMPL(EtRecordServiceState, KV_EtRecordServiceState_FIELDS)
KV_RECORD_IMPL(EtRecordSegmentFirstTimeStampResp, KV_EtRecordSegmentFirstTimeStampResp_FIELDS)
KV_RECORD_IMPL(EtResultNumber, KV_EtResultNumber_FIELDS)
KV_RECORD_IMPL(EtBeginTime, KV_EtBeginTime_FIELDS)

// Recording policies and schedules: RecordPolicy, ScheduleRecordPolicy,
// ScheduleRecordParam, RecordMode, RecordQualityParam, RecordState, and the
// mapper-less RecordAbility.

#include "RecordAbility.h"
#include "RecordImpl.h"
#include "RecordMode.h"
#include "RecordPolicy.h"
#include "RecordQualityParam.h"
#include "RecordState.h"
#include "ScheduleRecordParam.h"
#include "ScheduleRecordPolicy.h"

// The record mode starts at 1 in a built policy; a missing attribute still
// reads 0, as for every integer.
KV_RECORD_IMPL(RecordPolicy, KV_RecordPolicy_FIELDS)
KV_RECORD_IMPL(ScheduleRecordPolicy, KV_ScheduleRecordPolicy_FIELDS)
KV_RECORD_IMPL(ScheduleRecordParam, KV_ScheduleRecordParam_FIELDS)
KV_RECORD_IMPL(RecordMode, KV_RecordMode_FIELDS)
KV_RECORD_IMPL(RecordQualityParam, KV_RecordQualityParam_FIELDS)
KV_RECORD_IMPL(RecordState, KV_RecordState_FIELDS)
// Class only: no mapper.
KV_RECORD_CLASS_IMPL(RecordAbility, KV_RecordAbility_FIELDS)

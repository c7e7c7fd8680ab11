// Alarm logs and alarm record queries: AlarmLogQueryParam, AlarmLogRecordSet,
// AlarmInfoExQueryParam and AlarmInfoRecordSet. All read silently.

#include "AlarmInfoExQueryParam.h"
#include "AlarmInfoRecordSet.h"
#include "AlarmLogQueryParam.h"
#include "AlarmLogRecordSet.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmLogQueryParam, KV_AlarmLogQueryParam_FIELDS)
KV_RECORD_IMPL(AlarmLogRecordSet, KV_AlarmLogRecordSet_FIELDS)
KV_RECORD_IMPL(AlarmInfoExQueryParam, KV_AlarmInfoExQueryParam_FIELDS)
KV_RECORD_IMPL(AlarmInfoRecordSet, KV_AlarmInfoRecordSet_FIELDS)

// Alarm information queries: AlarmInfo, AlarmQueryInfo and AlarmQueryResult.
// All read silently.

#include "AlarmInfo.h"
#include "AlarmQueryInfo.h"
#include "AlarmQueryResult.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmInfo, KV_AlarmInfo_FIELDS)
KV_RECORD_IMPL(AlarmQueryInfo, KV_AlarmQueryInfo_FIELDS)
KV_RECORD_IMPL(AlarmQueryResult, KV_AlarmQueryResult_FIELDS)

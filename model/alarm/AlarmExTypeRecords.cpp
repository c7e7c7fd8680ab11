// Alarm types and alarm notifications: AlarmExType, AlarmType, AlarmEvent
// and AlarmData. All read silently.

#include "AlarmData.h"
#include "AlarmEvent.h"
#include "AlarmExType.h"
#include "AlarmType.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmExType, KV_AlarmExType_FIELDS)
KV_RECORD_IMPL(AlarmType, KV_AlarmType_FIELDS)
KV_RECORD_IMPL(AlarmEvent, KV_AlarmEvent_FIELDS)
KV_RECORD_IMPL(AlarmData, KV_AlarmData_FIELDS)

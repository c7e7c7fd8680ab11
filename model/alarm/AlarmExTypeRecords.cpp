// AlarmExType: an extended alarm type.

#include "AlarmExType.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmExType, KV_AlarmExType_FIELDS)

// Alarm linkage references: AlarmLinkageParam, AlarmSourceID, AlarmActionID
// and AlarmOutId. All read silently.

#include "AlarmActionID.h"
#include "AlarmLinkageParam.h"
#include "AlarmOutId.h"
#include "AlarmSourceID.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmLinkageParam, KV_AlarmLinkageParam_FIELDS)
KV_RECORD_IMPL(AlarmSourceID, KV_AlarmSourceID_FIELDS)
KV_RECORD_IMPL(AlarmActionID, KV_AlarmActionID_FIELDS)
KV_RECORD_IMPL(AlarmOutId, KV_AlarmOutId_FIELDS)

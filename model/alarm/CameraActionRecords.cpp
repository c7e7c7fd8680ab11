// Camera alarm actions: AlarmPTZAction, AlarmPTZActionEx, AlarmOverlayAction,
// SendMailAction, AlarmAction and AlarmRecordPolicy. All read silently.

#include "AlarmAction.h"
#include "AlarmOverlayAction.h"
#include "AlarmPTZAction.h"
#include "AlarmPTZActionEx.h"
#include "AlarmRecordPolicy.h"
#include "RecordImpl.h"
#include "SendMailAction.h"

KV_RECORD_IMPL(AlarmPTZAction, KV_AlarmPTZAction_FIELDS)
KV_RECORD_IMPL(AlarmPTZActionEx, KV_AlarmPTZActionEx_FIELDS)
KV_RECORD_IMPL(AlarmOverlayAction, KV_AlarmOverlayAction_FIELDS)
KV_RECORD_IMPL(SendMailAction, KV_SendMailAction_FIELDS)
KV_RECORD_IMPL(AlarmAction, KV_AlarmAction_FIELDS)
KV_RECORD_IMPL(AlarmRecordPolicy, KV_AlarmRecordPolicy_FIELDS)

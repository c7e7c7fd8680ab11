// Alarm linkage and action policies: AlarmLinkagePolicy, AlarmActionPolicy
// and NVRAlarmAction. The identifiers of an action are read by their exact
// item tag; items without the attribute are skipped, and a missing list or
// one without items keeps the identifiers. A missing parameter child keeps
// the parameters.

#include "AlarmActionPolicy.h"
#include "AlarmLinkagePolicy.h"
#include "NVRAlarmAction.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(AlarmLinkagePolicy, KV_AlarmLinkagePolicy_FIELDS)
KV_RECORD_IMPL(NVRAlarmAction, KV_NVRAlarmAction_FIELDS)
KV_RECORD_IMPL(AlarmActionPolicy, KV_AlarmActionPolicy_FIELDS)

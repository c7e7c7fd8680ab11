// Monitors: MonitorResolution, MonitorAbility, MonitorType and MonitorParam,
// silent; the nested-only MonitorTypeAbility, strict.

#include "MonitorAbility.h"
#include "MonitorParam.h"
#include "MonitorResolution.h"
#include "MonitorType.h"
#include "MonitorTypeAbility.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(MonitorResolution, KV_MonitorResolution_FIELDS)
KV_RECORD_IMPL(MonitorAbility, KV_MonitorAbility_FIELDS)
KV_RECORD_IMPL(MonitorType, KV_MonitorType_FIELDS)
KV_RECORD_IMPL(MonitorTypeAbility, KV_MonitorTypeAbility_FIELDS, kv::strictReadWrite)
KV_RECORD_IMPL(MonitorParam, KV_MonitorParam_FIELDS)

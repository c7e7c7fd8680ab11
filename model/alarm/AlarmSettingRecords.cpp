// Alarm service and sensor settings: AlarmServiceParam, AlarmParam,
// DiskAlarmParam, ManualAlarmParam, NetworkAlarmParam, PIRAlarmAbility and
// SystemAlarmParam. All read silently; the server port keeps the low 16 bits
// of the number read.

#include "AlarmParam.h"
#include "AlarmServiceParam.h"
#include "DiskAlarmParam.h"
#include "ManualAlarmParam.h"
#include "NetworkAlarmParam.h"
#include "PIRAlarmAbility.h"
#include "RecordImpl.h"
#include "SystemAlarmParam.h"

KV_RECORD_IMPL(AlarmServiceParam, KV_AlarmServiceParam_FIELDS)
KV_RECORD_IMPL(AlarmParam, KV_AlarmParam_FIELDS)
KV_RECORD_IMPL(DiskAlarmParam, KV_DiskAlarmParam_FIELDS)
KV_RECORD_IMPL(ManualAlarmParam, KV_ManualAlarmParam_FIELDS)
KV_RECORD_IMPL(NetworkAlarmParam, KV_NetworkAlarmParam_FIELDS)
KV_RECORD_IMPL(PIRAlarmAbility, KV_PIRAlarmAbility_FIELDS)
KV_RECORD_IMPL(SystemAlarmParam, KV_SystemAlarmParam_FIELDS)

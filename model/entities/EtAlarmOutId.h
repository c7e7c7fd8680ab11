#pragma once
// An alarm output id. Received bodies make this record (never the alarm
// area's AlarmOutId) from "AlarmOutId" and its list from "AlarmOutIdList".

#include "RecordDecl.h"

#define KV_EtAlarmOutId_FIELDS(F) F(int32_t, AlarmOutId)

KV_RECORD(EtAlarmOutId, BaseDomain, 1106, KV_EtAlarmOutId_FIELDS)

#pragma once
// Whether passive-infrared alarms are supported.

#include "RecordDecl.h"

#define KV_PIRAlarmAbility_FIELDS(F) F(bool, PIRAlarmSupportFlag)

KV_RECORD(PIRAlarmAbility, BaseDomain, 220, KV_PIRAlarmAbility_FIELDS)

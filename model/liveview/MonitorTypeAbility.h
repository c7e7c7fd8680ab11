#pragma once
// A monitor named in the recorder's device ability: its id ("MonitorID", not
// "MonitorId") and name. Read strictly: a missing attribute is reported and
// fails the read. Travels only inside the recorder's device ability.

#include "RecordDecl.h"

#define KV_MonitorTypeAbility_FIELDS(F) \
    F(int32_t, MonitorID)               \
    F(std::string, MonitorName)

KV_RECORD(MonitorTypeAbility, BaseDomain, 5251, KV_MonitorTypeAbility_FIELDS)

#pragma once
// The sensor ability of a device.

#include "RecordDecl.h"

#define KV_SensorAbility_FIELDS(F) \
    F(int32_t, SensorControllerOpenType)

KV_RECORD(SensorAbility, BaseDomain, 313, KV_SensorAbility_FIELDS)

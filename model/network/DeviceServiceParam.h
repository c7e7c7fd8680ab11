#pragma once
// The switch of a device's alarm center service.

#include "RecordDecl.h"

#define KV_DeviceServiceParam_FIELDS(F) \
    F(bool, AlarmCenterStartFlag)

KV_RECORD(DeviceServiceParam, BaseDomain, 118, KV_DeviceServiceParam_FIELDS)

#pragma once
// The switch of a device's time synchronisation.

#include "RecordDecl.h"

#define KV_DeviceTimeSyncParam_FIELDS(F) F(bool, EnableFlag)

KV_RECORD(DeviceTimeSyncParam, BaseDomain, 5051, KV_DeviceTimeSyncParam_FIELDS)

#pragma once
// A device time as one 64-bit value, carried as its full decimal value.

#include "RecordDecl.h"

#define KV_EtLongDeviceTime_FIELDS(F) F(int64_t, Time)

KV_RECORD(EtLongDeviceTime, BaseDomain, 1098, KV_EtLongDeviceTime_FIELDS)

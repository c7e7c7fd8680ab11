#pragma once
// A device's clock as six separate numbers.

#include "RecordDecl.h"

#define KV_DeviceTime_FIELDS(F) \
    F(int32_t, Year)            \
    F(int32_t, Month)           \
    F(int32_t, Day)             \
    F(int32_t, Hour)            \
    F(int32_t, Minute)          \
    F(int32_t, Second)

KV_RECORD(DeviceTime, BaseDomain, 818, KV_DeviceTime_FIELDS)

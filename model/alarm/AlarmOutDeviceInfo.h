#pragma once
// A catalogue entry of an alarm output: identifier and name.

#include "RecordDecl.h"

#define KV_AlarmOutDeviceInfo_FIELDS(F) \
    F(int32_t, AlarmOutId)              \
    F(std::string, AlarmOutName)

KV_RECORD(AlarmOutDeviceInfo, BaseDomain, 17, KV_AlarmOutDeviceInfo_FIELDS)

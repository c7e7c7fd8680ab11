#pragma once
// A catalogue entry of an alarm input: identifier and name.

#include "RecordDecl.h"

#define KV_AlarmInDeviceInfo_FIELDS(F) \
    F(int32_t, AlarmInId)              \
    F(std::string, AlarmInName)

KV_RECORD(AlarmInDeviceInfo, BaseDomain, 6, KV_AlarmInDeviceInfo_FIELDS)

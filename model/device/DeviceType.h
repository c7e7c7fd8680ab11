#pragma once
// A numbered device type with its name.

#include "RecordDecl.h"

#define KV_DeviceType_FIELDS(F)    \
    F(int32_t, DeviceTypeId)       \
    F(std::string, DeviceTypeName)

KV_RECORD(DeviceType, BaseDomain, 120, KV_DeviceType_FIELDS)

#pragma once
// A primary and a sub command number of a device's configuration.

#include "RecordDecl.h"

#define KV_DeviceConfigureInfo_FIELDS(F) \
    F(int32_t, PrimaryCommandID)         \
    F(int32_t, SubCommandID)

KV_RECORD(DeviceConfigureInfo, BaseDomain, 101, KV_DeviceConfigureInfo_FIELDS)

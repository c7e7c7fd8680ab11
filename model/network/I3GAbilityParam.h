#pragma once
// Whether a device supports 3G, and the name of its 3G device.

#include "RecordDecl.h"

#define KV_I3GAbilityParam_FIELDS(F) \
    F(bool, SupportFlag)             \
    F(std::string, GDeviceName)

KV_RECORD(I3GAbilityParam, BaseDomain, 137, KV_I3GAbilityParam_FIELDS)

#pragma once
// The MTU setting of a device.

#include "RecordDecl.h"

#define KV_MTUParam_FIELDS(F) \
    F(int32_t, MTUValue)

KV_RECORD(MTUParam, BaseDomain, 195, KV_MTUParam_FIELDS)

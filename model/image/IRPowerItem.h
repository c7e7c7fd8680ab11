#pragma once
// The far, middle and near infrared power levels for one "ZoomUp" value.

#include "RecordDecl.h"

#define KV_IRPowerItem_FIELDS(F) \
    F(int32_t, ZoomUp)           \
    F(int32_t, FarIrPower)       \
    F(int32_t, MidIrPower)       \
    F(int32_t, NearIrPower)

KV_RECORD(IRPowerItem, BaseDomain, 151, KV_IRPowerItem_FIELDS)

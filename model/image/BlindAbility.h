#pragma once
// The privacy mask ability of a device: stream, largest number of masks,
// area rate, device type and the mask types. A missing "BlindStreamID" reads
// as its default 1.

#include "BlindTypeAbility.h"
#include "RecordDecl.h"

#define KV_BlindAbility_FIELDS(F)                           \
    F(int32_t, BlindStreamID, kv::def(1), kv::fallback(1))  \
    F(int32_t, MaxBlindAreaNum)                             \
    F(int32_t, BlindAreaRate)                               \
    F(int32_t, BlindDeviceType)                             \
    F(std::vector<BlindTypeAbility>, BlindTypeAbilityList)

KV_RECORD(BlindAbility, BaseDomain, 49, KV_BlindAbility_FIELDS)

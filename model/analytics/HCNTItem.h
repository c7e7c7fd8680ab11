#pragma once
// One head-counting result: when (a full 64-bit decimal), heads in and out,
// device and camera; every value read strictly (the time's line names it
// "nTime"). Travels only inside HCNTQueryResult.

#include <cstdint>

#include "RecordDecl.h"

#define KV_HCNTItem_FIELDS(F)                  \
    F(int64_t, Time, kv::messageName("nTime")) \
    F(int32_t, NumIn)                          \
    F(int32_t, NumOut)                         \
    F(kv::FixedText<33>, DeviceId)             \
    F(kv::FixedText<49>, DeviceIp)             \
    F(int32_t, CameraId)

KV_RECORD(HCNTItem, BaseDomain, 2045, KV_HCNTItem_FIELDS)

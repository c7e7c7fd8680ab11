#pragma once
// A query for head-counting results: type, interval, device, camera and the
// time span. The times travel as full 64-bit decimals and start at 0; they
// must be there (no line), the other values are read strictly. An over-long
// DeviceId or DeviceIp is refused and leaves the field as it was.

#include <cstdint>

#include "RecordDecl.h"

#define KV_HCNTQueryCondition_FIELDS(F)  \
    F(int32_t, Type)                     \
    F(int32_t, Interval)                 \
    F(kv::FixedText<33>, DeviceId)       \
    F(kv::FixedText<49>, DeviceIp)       \
    F(int32_t, CameraId)                 \
    F(int64_t, BeginTime, kv::failFast)  \
    F(int64_t, EndTime, kv::failFast)

KV_RECORD(HCNTQueryCondition, BaseDomain, 2044, KV_HCNTQueryCondition_FIELDS)

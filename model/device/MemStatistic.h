#pragma once
// A device's memory: total and free size, carried as the device states them.

#include "RecordDecl.h"

#define KV_MemStatistic_FIELDS(F) \
    F(int32_t, MemTotalSize)      \
    F(int32_t, MemFreeSize)

KV_RECORD(MemStatistic, BaseDomain, 181, KV_MemStatistic_FIELDS)

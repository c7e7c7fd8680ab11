#pragma once
// One disk's total and free size and its status (an unsigned 8-bit code).
// Also an item of the device work state's "DiskStatisticList".

#include "RecordDecl.h"

#define KV_DiskStatistic_FIELDS(F) \
    F(int32_t, DiskId)             \
    F(int32_t, DiskTotalSize)      \
    F(int32_t, DiskFreeSize)       \
    F(uint8_t, DiskStatus)

KV_RECORD(DiskStatistic, BaseDomain, 127, KV_DiskStatistic_FIELDS)

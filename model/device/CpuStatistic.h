#pragma once
// A device's processor load: the percentage ("%f" text) and a status byte
// (reading keeps the low 8 bits of the number).

#include "RecordDecl.h"

#define KV_CpuStatistic_FIELDS(F) \
    F(float, CpuPercent)          \
    F(uint8_t, CpuStatus)

KV_RECORD(CpuStatistic, BaseDomain, 84, KV_CpuStatistic_FIELDS)

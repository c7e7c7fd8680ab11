#pragma once
// One reboot time of a timed-reboot plan ("Weekday" with a small d).

#include "RecordDecl.h"

#define KV_RebootTime_FIELDS(F) \
    F(int32_t, Month)           \
    F(int32_t, Day)             \
    F(int32_t, Weekday)         \
    F(int32_t, Second)

KV_RECORD(RebootTime, BaseDomain, 268, KV_RebootTime_FIELDS)

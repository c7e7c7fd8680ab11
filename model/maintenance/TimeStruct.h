#pragma once
// A calendar time with time zone, daylight-saving value and milliseconds: the
// time value of the whole domain model. The eight 16-bit fields travel as
// their unsigned values; reading keeps the low 16 bits of the number.

#include "RecordDecl.h"

#define KV_TimeStruct_FIELDS(F)      \
    F(int32_t, TimeZone)             \
    F(uint16_t, DaylightSavingTime)  \
    F(uint16_t, Year)                \
    F(uint16_t, Month)               \
    F(uint16_t, Day)                 \
    F(uint16_t, DayOfWeek)           \
    F(uint16_t, Hour)                \
    F(uint16_t, Minute)              \
    F(uint16_t, Second)              \
    F(int32_t, Milliseconds)

KV_RECORD(TimeStruct, BaseDomain, 352, KV_TimeStruct_FIELDS)

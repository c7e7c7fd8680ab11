#pragma once
// A device's time-zone setting: the zone, the daylight-saving switch and
// offset, and the rule by which daylight-saving time begins and ends (the rule
// times are numbers here).

#include "RecordDecl.h"

#define KV_TimeZoneParam_FIELDS(F) \
    F(int32_t, TimeZone)           \
    F(bool, DSTOpenFlag)           \
    F(int32_t, DSTOffset)          \
    F(int32_t, BeginMonth)         \
    F(int32_t, BeginWeekly)        \
    F(int32_t, BeginWeekDays)      \
    F(int32_t, BeginTime)          \
    F(int32_t, EndMonth)           \
    F(int32_t, EndWeekly)          \
    F(int32_t, EndWeekDays)        \
    F(int32_t, EndTime)

KV_RECORD(TimeZoneParam, BaseDomain, 354, KV_TimeZoneParam_FIELDS)

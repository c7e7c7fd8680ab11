#pragma once
// One entry of a device's catalogue of time zones.

#include "RecordDecl.h"

#define KV_TimeZoneType_FIELDS(F)              \
    F(int32_t, TimeZoneID)                     \
    F(std::string, TimeZoneName)               \
    F(std::string, STDTimeZoneAbbreviation)    \
    F(std::string, DSTTimeZoneAbbreviation)

KV_RECORD(TimeZoneType, BaseDomain, 355, KV_TimeZoneType_FIELDS)

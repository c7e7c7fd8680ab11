#pragma once
// A device's catalogue of time zones, written as the child "TimeZoneTypeList"
// with one "TimeZoneType" per entry. A missing child empties the catalogue.

#include "RecordDecl.h"
#include "TimeZoneType.h"

#define KV_TimeZoneAbility_FIELDS(F) F(std::vector<TimeZoneType>, TimeZoneTypeList)

KV_RECORD(TimeZoneAbility, BaseDomain, 353, KV_TimeZoneAbility_FIELDS)

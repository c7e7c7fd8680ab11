// Time zones: TimeZoneParam, TimeZoneType and the catalogue TimeZoneAbility.

#include "RecordImpl.h"
#include "TimeZoneAbility.h"
#include "TimeZoneParam.h"
#include "TimeZoneType.h"

KV_RECORD_IMPL(TimeZoneParam, KV_TimeZoneParam_FIELDS)
KV_RECORD_IMPL(TimeZoneType, KV_TimeZoneType_FIELDS)
KV_RECORD_IMPL(TimeZoneAbility, KV_TimeZoneAbility_FIELDS)

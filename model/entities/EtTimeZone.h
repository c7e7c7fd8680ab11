/*
 * Declares a one-int record, defined by KV_RECORD_IMPL in TimeEntityRecords.cpp.
 */
#pragma once
// A time zone.

#include "RecordDecl.h"

#define KV_EtTimeZone_FIELDS(F) F(int32_t, TimeZone)

KV_RECORD(EtTimeZone, BaseDomain, 1109, KV_EtTimeZone_FIELDS)

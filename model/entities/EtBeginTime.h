/*
 * Record 1012, which holds one int, BeginTime.
 */
#pragma once
// A begin time.

#include "RecordDecl.h"

#define KV_EtBeginTime_FIELDS(F) F(int32_t, BeginTime)

KV_RECORD(EtBeginTime, BaseDomain, 1012, KV_EtBeginTime_FIELDS)

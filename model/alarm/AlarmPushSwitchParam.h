#pragma once
// Whether alarms are pushed to registered apps.

#include "RecordDecl.h"

#define KV_AlarmPushSwitchParam_FIELDS(F) F(bool, AlarmPushFlag)

KV_RECORD(AlarmPushSwitchParam, BaseDomain, 1923, KV_AlarmPushSwitchParam_FIELDS)

#pragma once
// 3G connection by schedule: an on-line mode and the weekly times, the child
// "ScheduleTimeParam" (a missing child keeps the schedule held).

#include "RecordDecl.h"
#include "ScheduleTimeParam.h"

#define KV_I3GTimeConnectPolicyParam_FIELDS(F) \
    F(bool, EnableFlag)                        \
    F(int32_t, OnlineMode)                     \
    F(ScheduleTimeParam, ScheduleTimeParam)

KV_RECORD(I3GTimeConnectPolicyParam, BaseDomain, 142, KV_I3GTimeConnectPolicyParam_FIELDS)

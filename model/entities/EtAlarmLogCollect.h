#pragma once
// A request to collect the alarm log into a path, with the query as the
// child "AlarmInfoExQueryParam" (a missing child keeps it).

#include "AlarmInfoExQueryParam.h"
#include "RecordDecl.h"

#define KV_EtAlarmLogCollect_FIELDS(F)              \
    F(std::string, AlarmLogPath)                    \
    F(AlarmInfoExQueryParam, AlarmInfoExQueryParam)

KV_RECORD(EtAlarmLogCollect, BaseDomain, 1054, KV_EtAlarmLogCollect_FIELDS)

#pragma once
// A request to collect the system log: the criteria as the child
// "LogRequestParam" (a missing child keeps them) and the target path.

#include "LogRequestParam.h"
#include "RecordDecl.h"

#define KV_EtSystemLogCollect_FIELDS(F) \
    F(LogRequestParam, LogRequestParam) \
    F(std::string, SystemLogPath)

KV_RECORD(EtSystemLogCollect, BaseDomain, 1030, KV_EtSystemLogCollect_FIELDS)

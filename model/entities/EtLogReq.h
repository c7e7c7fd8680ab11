#pragma once
// A log query: the criteria as the child "LogRequestParam" (a missing child
// keeps them).

#include "LogRequestParam.h"
#include "RecordDecl.h"

#define KV_EtLogReq_FIELDS(F) F(LogRequestParam, LogRequestParam)

KV_RECORD(EtLogReq, BaseDomain, 1001, KV_EtLogReq_FIELDS)

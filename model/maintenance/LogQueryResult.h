#pragma once
// The answer to a log query (child "LogInfoList"; a missing child empties it).

#include "LogInfo.h"
#include "RecordDecl.h"

#define KV_LogQueryResult_FIELDS(F) F(std::vector<LogInfo>, LogInfoList)

KV_RECORD(LogQueryResult, BaseDomain, 1114, KV_LogQueryResult_FIELDS)

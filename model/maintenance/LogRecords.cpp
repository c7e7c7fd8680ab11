// Logs and log queries: LogInfo, LogQueryResult, LogQueryInfo,
// LogRequestParam and the strict OperateLogInfo.

#include "LogInfo.h"
#include "LogQueryInfo.h"
#include "LogQueryResult.h"
#include "LogRequestParam.h"
#include "OperateLogInfo.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(LogInfo, KV_LogInfo_FIELDS)
KV_RECORD_IMPL(LogQueryResult, KV_LogQueryResult_FIELDS)
KV_RECORD_IMPL(LogQueryInfo, KV_LogQueryInfo_FIELDS)
KV_RECORD_IMPL(LogRequestParam, KV_LogRequestParam_FIELDS)
KV_RECORD_IMPL(OperateLogInfo, KV_OperateLogInfo_FIELDS, kv::strictReadWrite)

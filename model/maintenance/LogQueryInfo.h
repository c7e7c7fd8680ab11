#pragma once
// The criteria of a log query: the shared query criteria (child "QueryInfo",
// written first; a missing child leaves them as they were) and the log
// query's own fields.

#include "QueryInfo.h"
#include "RecordDecl.h"

#define KV_LogQueryInfo_FIELDS(F) \
    F(QueryInfo, QueryInfo)       \
    F(int32_t, ChannelId)         \
    F(std::string, UserName)      \
    F(int32_t, SelectMode)        \
    F(int32_t, MajorType)         \
    F(int32_t, MinorType)

KV_RECORD(LogQueryInfo, BaseDomain, 1113, KV_LogQueryInfo_FIELDS)

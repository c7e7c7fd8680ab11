// QueryInfo: the shared query criteria.

#include "QueryInfo.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(QueryInfo, KV_QueryInfo_FIELDS)

#pragma once
// The answer to an alarm query: stored alarm records under the child
// "AlarmInfoList" (a missing child empties them). Inside this record that
// child holds AlarmInfoRecordSet items, not AlarmInfo ones.

#include "AlarmInfoRecordSet.h"
#include "RecordDecl.h"

#define KV_AlarmQueryResult_FIELDS(F) F(std::vector<AlarmInfoRecordSet>, AlarmInfoList)

KV_RECORD(AlarmQueryResult, BaseDomain, 1116, KV_AlarmQueryResult_FIELDS)

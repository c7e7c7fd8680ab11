// The recording queries and their answers: RecordQueryInfo,
// RecordQueryCondition, RecordQueryResult, RecordTimeSegment,
// RecordSummaryInfo and RecordFileSearchParam.

#include "RecordFileSearchParam.h"
#include "RecordImpl.h"
#include "RecordQueryCondition.h"
#include "RecordQueryInfo.h"
#include "RecordQueryResult.h"
#include "RecordSummaryInfo.h"
#include "RecordTimeSegment.h"

// Generates each query record's implementation from the same field-list macro its header passes to
// KV_RECORD. A field added to or removed from a FIELDS macro therefore reaches the declaration and
// the implementation together. Each header must be included above, because it is what defines that
// macro.
KV_RECORD_IMPL(RecordQueryInfo, KV_RecordQueryInfo_FIELDS)
KV_RECORD_IMPL(RecordQueryCondition, KV_RecordQueryCondition_FIELDS)
KV_RECORD_IMPL(RecordTimeSegment, KV_RecordTimeSegment_FIELDS)
KV_RECORD_IMPL(RecordQueryResult, KV_RecordQueryResult_FIELDS)
KV_RECORD_IMPL(RecordSummaryInfo, KV_RecordSummaryInfo_FIELDS)
KV_RECORD_IMPL(RecordFileSearchParam, KV_RecordFileSearchParam_FIELDS)

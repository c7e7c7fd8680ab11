#pragma once
// The answer to a recording query: the recorded spans found.

#include <vector>

#include "RecordDecl.h"
#include "RecordTimeSegment.h"

#define KV_RecordQueryResult_FIELDS(F) \
    F(std::vector<RecordTimeSegment>, RecordTimeSegmentList)

KV_RECORD(RecordQueryResult, BaseDomain, 412, KV_RecordQueryResult_FIELDS)

#pragma once
// The multiple loitering rule (SourceType 12): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "MultiLoiterRegionParamList", which must be there and is replaced
// only when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "MultiLoiterRegionParam.h"
#include "RecordDecl.h"

#define KV_MultiLoiterParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<MultiLoiterRegionParam>, MultiLoiterRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(MultiLoiterParam, IntelligentEvent, 2013, KV_MultiLoiterParam_FIELDS, kv::baseChild("IntelligentEvent"))

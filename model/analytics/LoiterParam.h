#pragma once
// The loitering rule (SourceType 11): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "LoiterRegionParamList", which must be there and is replaced only
// when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "LoiterRegionParam.h"
#include "RecordDecl.h"

#define KV_LoiterParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<LoiterRegionParam>, LoiterRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(LoiterParam, IntelligentEvent, 2010, KV_LoiterParam_FIELDS, kv::baseChild("IntelligentEvent"))

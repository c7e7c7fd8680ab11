#pragma once
// The converse rule (SourceType 16): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "ConverseRegionParamList", which must be there and is replaced only
// when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "ConverseRegionParam.h"
#include "RecordDecl.h"

#define KV_ConverseParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<ConverseRegionParam>, ConverseRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(ConverseParam, IntelligentEvent, 2007, KV_ConverseParam_FIELDS, kv::baseChild("IntelligentEvent"))

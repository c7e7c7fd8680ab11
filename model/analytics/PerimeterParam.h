#pragma once
// The perimeter rule (SourceType 8): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "PerimeterRegionParamList", which must be there and is replaced only
// when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "PerimeterRegionParam.h"
#include "RecordDecl.h"

#define KV_PerimeterParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<PerimeterRegionParam>, PerimeterRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(PerimeterParam, IntelligentEvent, 2028, KV_PerimeterParam_FIELDS, kv::baseChild("IntelligentEvent"))

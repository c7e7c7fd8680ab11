#pragma once
// The object-moved rule (SourceType 14): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "ObjMovedRegionParamList", which must be there and is replaced only
// when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "ObjMovedRegionParam.h"
#include "RecordDecl.h"

#define KV_ObjMovedParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<ObjMovedRegionParam>, ObjMovedRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(ObjMovedParam, IntelligentEvent, 2024, KV_ObjMovedParam_FIELDS, kv::baseChild("IntelligentEvent"))

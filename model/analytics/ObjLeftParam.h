#pragma once
// The object-left rule (SourceType 13): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "ObjLeftRegionParamList", which must be there and is replaced only
// when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "ObjLeftRegionParam.h"
#include "RecordDecl.h"

#define KV_ObjLeftParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<ObjLeftRegionParam>, ObjLeftRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(ObjLeftParam, IntelligentEvent, 2022, KV_ObjLeftParam_FIELDS, kv::baseChild("IntelligentEvent"))

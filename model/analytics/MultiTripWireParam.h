#pragma once
// The multiple trip-wire rule (SourceType 10): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "MultiTripWireRegionParamList", which must be there and is replaced
// only when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "MultiTripWireRegionParam.h"
#include "RecordDecl.h"

#define KV_MultiTripWireParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<MultiTripWireRegionParam>, MultiTripWireRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(MultiTripWireParam, IntelligentEvent, 2016, KV_MultiTripWireParam_FIELDS, kv::baseChild("IntelligentEvent"))

#pragma once
// The trip-wire rule (SourceType 9): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "TripWireRegionParamList", which must be there and is replaced only
// when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "TripWireRegionParam.h"
#include "RecordDecl.h"

#define KV_TripWireParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<TripWireRegionParam>, TripWireRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(TripWireParam, IntelligentEvent, 2031, KV_TripWireParam_FIELDS, kv::baseChild("IntelligentEvent"))

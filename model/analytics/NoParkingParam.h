#pragma once
// The no-parking rule (SourceType 17): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "NoParkingRegionParamList", which must be there and is replaced only
// when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "NoParkingRegionParam.h"
#include "RecordDecl.h"

#define KV_NoParkingParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<NoParkingRegionParam>, NoParkingRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(NoParkingParam, IntelligentEvent, 2019, KV_NoParkingParam_FIELDS, kv::baseChild("IntelligentEvent"))

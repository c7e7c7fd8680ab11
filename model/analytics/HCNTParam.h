#pragma once
// The head-counting rule (SourceType 20): its three values, read strictly and
// first, then the rule base as the child "IntelligentEvent" and the counting
// lines "HCNTRegionParamList", which must be there and are replaced only when
// read whole.

#include <vector>

#include "HCNTRegionParam.h"
#include "IntelligentEvent.h"
#include "RecordDecl.h"

#define KV_HCNTParam_FIELDS(F)  \
    F(int32_t, SaveInterval)    \
    F(int32_t, MAXHCount)       \
    F(bool, IsGetDetail)        \
    F(std::vector<HCNTRegionParam>, HCNTRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(HCNTParam, IntelligentEvent, 2043, KV_HCNTParam_FIELDS, kv::baseChild("IntelligentEvent"))

#pragma once
// The abnormal-speed rule (SourceType 15): the rule base as the child
// "IntelligentEvent", the flag IsGetDetail (read strictly) and the list of its
// regions "AbnormalSpeedRegionParamList", which must be there and is replaced
// only when read whole.

#include <vector>

#include "IntelligentEvent.h"
#include "AbnormalSpeedRegionParam.h"
#include "RecordDecl.h"

#define KV_AbnormalSpeedParam_FIELDS(F) \
    F(bool, IsGetDetail)        \
    F(std::vector<AbnormalSpeedRegionParam>, AbnormalSpeedRegionParamList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(AbnormalSpeedParam, IntelligentEvent, 2002, KV_AbnormalSpeedParam_FIELDS, kv::baseChild("IntelligentEvent"))

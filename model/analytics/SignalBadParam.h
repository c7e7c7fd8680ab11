#pragma once
// The bad-signal rule (SourceType 18): the rule base as the child
// "IntelligentEvent" and the flag IsGetDetail (read strictly); no regions.

#include "IntelligentEvent.h"
#include "RecordDecl.h"

#define KV_SignalBadParam_FIELDS(F) F(bool, IsGetDetail)

KV_RECORD(SignalBadParam, IntelligentEvent, 2034, KV_SignalBadParam_FIELDS, kv::baseChild("IntelligentEvent"))

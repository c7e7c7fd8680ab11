#pragma once
// The camera-tampering rule (SourceType 19): the rule base as the child
// "IntelligentEvent" and MinTime (read strictly); no regions.

#include "IntelligentEvent.h"
#include "RecordDecl.h"

#define KV_CameraTamperParam_FIELDS(F) F(int32_t, MinTime)

KV_RECORD(CameraTamperParam, IntelligentEvent, 2038, KV_CameraTamperParam_FIELDS, kv::baseChild("IntelligentEvent"))

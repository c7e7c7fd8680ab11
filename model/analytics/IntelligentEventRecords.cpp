// The base of the analytics rules (see IntelligentEvent.h): every child write
// is guarded.

#include "IntelligentEvent.h"

#include "RecordImpl.h"

KV_RECORD_IMPL(IntelligentEvent, KV_IntelligentEvent_FIELDS, kv::strictWrite)

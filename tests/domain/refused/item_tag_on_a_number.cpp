// expect: record Refused: an option does not apply to a field of this kind
// names: Alpha|kv::itemTag
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha, kv::itemTag("I")) F(int32_t, Beta)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

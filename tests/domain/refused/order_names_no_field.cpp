// expect: record Refused: kv::order names something the record does not have
// names: Gamma
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha) F(int32_t, Beta)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS, kv::order("Beta", "Gamma"))

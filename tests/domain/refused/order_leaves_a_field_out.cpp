// expect: record Refused: kv::order must name every field
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha) F(int32_t, Beta) F(int32_t, Gamma)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS, kv::order("Beta", "Alpha"))

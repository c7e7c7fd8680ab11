// expect: record Refused: a record option after a field
// names: Alpha|kv::strictWrite
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha, kv::strictWrite) F(int32_t, Beta)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

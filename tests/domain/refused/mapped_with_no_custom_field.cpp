// expect: record Refused: kv::mappedWith names no field of the record mapped by kv::custom
// names: Beta|Alpha
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha) F(int32_t, Beta, kv::mappedWith("Alpha"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

// expect: record options go after the field list of KV_RECORD_IMPL
// names: Refused|kv::strict
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS, kv::strict)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

// expect: record Refused: kv::element, kv::noMapper and kv::baseChild go after the field list of KV_RECORD
// names: kv::element
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS, kv::strict, kv::element("Renamed"))

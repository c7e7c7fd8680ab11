// expect: record Refused: kv::element, kv::noMapper and kv::baseChild go after the field list of KV_RECORD
// names: Beta|kv::baseChild
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(int32_t, Alpha) F(int32_t, Beta, kv::baseChild("Base"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

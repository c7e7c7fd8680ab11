// expect: record Refused: capability fields need the record option kv::capabilityCodec
// names: On|C
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(bool, On, kv::capEnable("C"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

// expect: record Refused: a capability value of another type
// names: On
#include "RecordImpl.h"
#include "RecordTable.h"
inline const kv::rec::CapabilityCodec kRefusedCodec{nullptr, nullptr};
#define KV_Refused_FIELDS(F) F(int32_t, On, kv::capEnable("C"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS, kv::capabilityCodec(&kRefusedCodec))

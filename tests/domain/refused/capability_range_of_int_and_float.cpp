// expect: record Refused: a capability range of an int and a float bound
// names: High|C
#include "RecordImpl.h"
#include "RecordTable.h"
inline const kv::rec::CapabilityCodec kRefusedCodec{nullptr, nullptr};
#define KV_Refused_FIELDS(F) F(int32_t, Low, kv::capMin("C")) F(float, High, kv::capMax("C"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS, kv::capabilityCodec(&kRefusedCodec))

// expect: record Refused: two children of one element have the same tag
// names: Sizes|Size
// A capability child is one child, also when its values are declared apart;
// a value list under its tag is a second one.
#include "RecordImpl.h"
#include "RecordTable.h"
inline const kv::rec::CapabilityCodec kRefusedCodec{nullptr, nullptr};
#define KV_Refused_FIELDS(F)                                   \
    F(bool, SizeOn, kv::capEnable("Size"))                     \
    F(std::vector<int32_t>, Sizes, kv::itemTag("S"), kv::name("Size")) \
    F(int32_t, SizeMax, kv::capMax("Size"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS, kv::capabilityCodec(&kRefusedCodec))

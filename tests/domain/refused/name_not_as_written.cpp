// expect: record Refused: a field's names as written in the header are not what its options give
// names: Beta
// A name given through a constant cannot be read from the header's text,
// where the sources of derived records read it.
#include "RecordImpl.h"
inline constexpr kv::Option kBetaName = kv::name("Gamma");
#define KV_Refused_FIELDS(F) F(int32_t, Alpha) F(int32_t, Beta, kBetaName)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

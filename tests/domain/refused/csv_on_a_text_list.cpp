// expect: record Refused: an option does not apply to a field of this kind
// names: Names|kv::csv
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F) F(std::vector<std::string>, Names, kv::itemTag("Name"), kv::csv)
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

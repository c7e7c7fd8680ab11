// expect: record Refused: two children of one element have the same tag
// names: Ids|Names
#include "RecordImpl.h"
#define KV_Refused_FIELDS(F)                                   \
    F(std::vector<std::string>, Names, kv::itemTag("Name"))    \
    F(std::vector<int32_t>, Ids, kv::itemTag("Id"), kv::name("Names"))
KV_RECORD(Refused, BaseDomain, 90500, KV_Refused_FIELDS)
KV_RECORD_IMPL(Refused, KV_Refused_FIELDS)

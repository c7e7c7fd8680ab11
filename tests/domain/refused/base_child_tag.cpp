// expect: record Derived: a field has the tag of a child that its base record writes into the same element
// names: Extra|Ids|Base::Ids
#include "RecordImpl.h"
#define KV_Base_FIELDS(F) F(std::vector<int32_t>, Ids, kv::itemTag("Id"))
KV_RECORD(Base, BaseDomain, 90500, KV_Base_FIELDS)
KV_RECORD_IMPL(Base, KV_Base_FIELDS)
#define KV_Derived_FIELDS(F) F(std::vector<std::string>, Extra, kv::itemTag("Name"), kv::name("Ids"))
KV_RECORD(Derived, Base, 90501, KV_Derived_FIELDS)
KV_RECORD_IMPL(Derived, KV_Derived_FIELDS)

// expect: record Derived: a field has the tag of a child that its base record writes into the same element
// names: Inner|Inner|Middle::kv::baseChild
// The base writes its own base as the child "Inner"; a child of that tag is taken.
#include "RecordImpl.h"
#define KV_Root_FIELDS(F) F(int32_t, Port)
KV_RECORD(Root, BaseDomain, 90500, KV_Root_FIELDS)
#define KV_Middle_FIELDS(F) F(std::string, Host)
KV_RECORD(Middle, Root, 90501, KV_Middle_FIELDS, kv::baseChild("Inner"))
#define KV_Derived_FIELDS(F) F(Root, Inner)
KV_RECORD(Derived, Middle, 90502, KV_Derived_FIELDS)
KV_RECORD_IMPL(Derived, KV_Derived_FIELDS)

// expect: record Derived: a field has the name of an attribute that its base record writes into the same element
// names: Remote|Port|Base::Port
// The base's fields are written into the derived record's own element: a
// field of its own under one of their names would leave one value on the wire.
#include "RecordImpl.h"
#define KV_Base_FIELDS(F) F(int32_t, Port) F(std::string, Host)
KV_RECORD(Base, BaseDomain, 90500, KV_Base_FIELDS)
KV_RECORD_IMPL(Base, KV_Base_FIELDS)
#define KV_Derived_FIELDS(F) F(int32_t, Local) F(int32_t, Remote, kv::name("Port"))
KV_RECORD(Derived, Base, 90501, KV_Derived_FIELDS)
KV_RECORD_IMPL(Derived, KV_Derived_FIELDS)

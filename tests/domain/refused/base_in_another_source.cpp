// expect: record Derived: a field has the name of an attribute that its base record writes into the same element
// names: Remote|Port|NamesBase::Port
// The base is implemented elsewhere; its hand-mapped field's functions are
// declared there only, and its names are read from its header as written.
#include "../NamesBase.h"
#include "RecordImpl.h"
#define KV_Derived_FIELDS(F) F(int32_t, Remote, kv::name("Port"))
KV_RECORD(Derived, NamesBase, 90500, KV_Derived_FIELDS)
KV_RECORD_IMPL(Derived, KV_Derived_FIELDS)

// expect: record Derived: a field has the name of an attribute that its base record writes into the same element
// names: Port|Port|Root::Port
// Every level of the chain writes into the same element; the root's field
// list is read as its header writes it (a kv::custom field among them).
#include "RecordImpl.h"
bool writeRootLine(const class Root&, TiXmlElement&);
bool readRootLine(const TiXmlElement&, class Root&);
#define KV_Root_FIELDS(F) F(int32_t, Line, kv::custom(writeRootLine, readRootLine)) F(uint16_t, Port)
KV_RECORD(Root, BaseDomain, 90500, KV_Root_FIELDS)
#define KV_Middle_FIELDS(F) F(std::string, Host)
KV_RECORD(Middle, Root, 90501, KV_Middle_FIELDS)
#define KV_Derived_FIELDS(F) F(int32_t, Port)
KV_RECORD(Derived, Middle, 90502, KV_Derived_FIELDS)
KV_RECORD_IMPL(Derived, KV_Derived_FIELDS)

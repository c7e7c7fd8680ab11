#pragma once
// Base records of the names tests, implemented in a source file of their own
// (test_record_names_base.cpp), which alone declares the functions that the
// hand-mapped field names: the sources of derived records read the base's
// names from this field list as written.

#include <cstdint>
#include <string>
#include <vector>

#include "RecordDecl.h"

// Port: an attribute; Line: a child that LineX's kv::custom writes; Hosts: a
// value list.
#define KV_NamesBase_FIELDS(F)                                         \
    F(int32_t, Port)                                                   \
    F(int32_t, LineX, kv::custom(writeNamesBaseLine, readNamesBaseLine)) \
    F(std::vector<int32_t>, Hosts, kv::itemTag("Host"))
KV_RECORD(NamesBase, BaseDomain, 90601, KV_NamesBase_FIELDS)

// NamesBase as the child "Inner", beside an attribute of its own.
#define KV_NamesInner_FIELDS(F) F(std::string, Host)
KV_RECORD(NamesInner, NamesBase, 90602, KV_NamesInner_FIELDS, kv::baseChild("Inner"))

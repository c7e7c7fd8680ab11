#pragma once
// A list of strings: child "StringList" with one "String" item per
// string. A missing or empty wrapper keeps the list; items of another tag and
// items without the attribute are passed over.

#include "RecordDecl.h"

#define KV_EtStringList_FIELDS(F)                                  \
    F(std::vector<std::string>, StringList, kv::itemTag("String"))

KV_RECORD(EtStringList, BaseDomain, 1029, KV_EtStringList_FIELDS)

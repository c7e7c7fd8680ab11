#pragma once
// A list of hold types: child "TypeList" with one "Type" item per value,
// read like EtStringList's strings.

#include "RecordDecl.h"

#define KV_EtHoldTypeList_FIELDS(F)                        \
    F(std::vector<int32_t>, TypeList, kv::itemTag("Type"))

KV_RECORD(EtHoldTypeList, BaseDomain, 1079, KV_EtHoldTypeList_FIELDS)

#pragma once
// The results of a head-counting query: the list "HCNTItemList", which must
// be there and is replaced only when read whole.

#include <vector>

#include "HCNTItem.h"
#include "RecordDecl.h"

#define KV_HCNTQueryResult_FIELDS(F) \
    F(std::vector<HCNTItem>, HCNTItemList, kv::failIfMissing, kv::propagateFailure)

KV_RECORD(HCNTQueryResult, BaseDomain, 2046, KV_HCNTQueryResult_FIELDS)

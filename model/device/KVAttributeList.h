#pragma once
// A named set of free-form attribute pairs: a sequence name and a map from
// attribute names to values. The map is ordered by the names compared byte by
// byte (std::string's order), so upper-case letters come before lower-case
// ones. Travels only inside other records, under the holder's tag.

#include <map>
#include <string>

#include "RecordDecl.h"

using KVAttributeMap = std::map<std::string, std::string>;

#define KV_KVAttributeList_FIELDS(F)               \
    F(std::string, AttributeSequenceName)          \
    F(KVAttributeMap, AttributeSequence,           \
      kv::custom(writeAttributeSequence, readAttributeSequence))

KV_RECORD(KVAttributeList, BaseDomain, 5002, KV_KVAttributeList_FIELDS)

#pragma once
// The record ability that a disk ability carries: a list that nothing fills.
// It has no element name, no list container and no mapper, and never travels.

#include <vector>

#include "RecordDecl.h"

#define KV_RecordAbility_FIELDS(F) \
    F(std::vector<int32_t>, RecordAbilityItems)

KV_RECORD(RecordAbility, BaseDomain, 5108, KV_RecordAbility_FIELDS, kv::noMapper)

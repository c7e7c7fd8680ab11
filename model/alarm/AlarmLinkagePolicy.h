#pragma once
// One row of a linkage table: an alarm source and the action it triggers.
// ActionOwnerID is a text.

#include "RecordDecl.h"

#define KV_AlarmLinkagePolicy_FIELDS(F) \
    F(int32_t, PolicyID)                \
    F(int32_t, SourceType)              \
    F(int32_t, SourceID)                \
    F(int32_t, MajorType)               \
    F(int32_t, MinorType)               \
    F(std::string, ActionOwnerID)       \
    F(int32_t, ActionType)              \
    F(int32_t, ActionID)

KV_RECORD(AlarmLinkagePolicy, BaseDomain, 5063, KV_AlarmLinkagePolicy_FIELDS)

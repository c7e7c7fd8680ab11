#pragma once
// The layout played last: its name and access type.

#include "RecordDecl.h"

#define KV_LastPlayLayout_FIELDS(F) \
    F(std::string, LayoutName)      \
    F(int32_t, AccessType)

KV_RECORD(LastPlayLayout, BaseDomain, 5050, KV_LastPlayLayout_FIELDS)

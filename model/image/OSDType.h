#pragma once
// One on-screen display type: its id and name.

#include "RecordDecl.h"

#define KV_OSDType_FIELDS(F) \
    F(int32_t, ID)           \
    F(std::string, Name)

KV_RECORD(OSDType, BaseDomain, 1892, KV_OSDType_FIELDS)

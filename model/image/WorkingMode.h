#pragma once
// One working mode of a device: its number and name.

#include "RecordDecl.h"

#define KV_WorkingMode_FIELDS(F) \
    F(int32_t, ModeID)           \
    F(std::string, ModeName)

KV_RECORD(WorkingMode, BaseDomain, 401, KV_WorkingMode_FIELDS)

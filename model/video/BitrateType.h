#pragma once
// One bit-rate type: id and name.

#include "RecordDecl.h"

#define KV_BitrateType_FIELDS(F)    \
    F(int32_t, BitrateTypeId)       \
    F(std::string, BitrateTypeName)

KV_RECORD(BitrateType, BaseDomain, 48, KV_BitrateType_FIELDS)

#pragma once
// One disk attribute by code and name.

#include "RecordDecl.h"

#define KV_DiskAttributeEx_FIELDS(F) \
    F(int32_t, DiskAttribute)        \
    F(std::string, AttributeName)

KV_RECORD(DiskAttributeEx, BaseDomain, 125, KV_DiskAttributeEx_FIELDS)

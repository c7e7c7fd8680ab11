#pragma once
// One time format of the on-screen display: its id and description.

#include "RecordDecl.h"

#define KV_OSDTimeFormatType_FIELDS(F) \
    F(int32_t, FormatId)               \
    F(std::string, Description)

KV_RECORD(OSDTimeFormatType, BaseDomain, 219, KV_OSDTimeFormatType_FIELDS)

#pragma once
// A data length and a type for RS485.

#include "RecordDecl.h"

#define KV_RS485Info_FIELDS(F) \
    F(int32_t, DataLen)        \
    F(int32_t, Type)

KV_RECORD(RS485Info, BaseDomain, 300, KV_RS485Info_FIELDS)

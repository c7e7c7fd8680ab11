#pragma once
// The header of a block of RS-485 data.

#include "RecordDecl.h"

#define KV_EtRS485Data_FIELDS(F) \
    F(int32_t, DataLen)          \
    F(int32_t, Type)

KV_RECORD(EtRS485Data, BaseDomain, 1020, KV_EtRS485Data_FIELDS)

#pragma once
// A security operation: a 16-bit sub-command id and an operator type.

#include "RecordDecl.h"

#define KV_EtSecurity_FIELDS(F) \
    F(uint16_t, SubCommandID)   \
    F(int32_t, OperatorType)

KV_RECORD(EtSecurity, BaseDomain, 1021, KV_EtSecurity_FIELDS)

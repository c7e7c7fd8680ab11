#pragma once
// A user-defined PTZ operation: operation type and command id. A new record
// holds -1 for both; a read without an attribute stores 0.

#include "RecordDecl.h"

#define KV_UserDefinedPTZ_FIELDS(F)       \
    F(int32_t, OperateType, kv::def(-1))  \
    F(int32_t, OperateCmdID, kv::def(-1))

KV_RECORD(UserDefinedPTZ, BaseDomain, 422, KV_UserDefinedPTZ_FIELDS)

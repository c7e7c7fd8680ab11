#pragma once
// A message asking the user interface to carry out a named operation with
// named parameters (child "ParamList", an attribute list).

#include "KVAttributeList.h"
#include "RecordDecl.h"

#define KV_MessageControlUIOperate_FIELDS(F) \
    F(int32_t, OperateType)                  \
    F(std::string, OperateName)              \
    F(KVAttributeList, ParamList, kv::failIfMissing)

KV_RECORD(MessageControlUIOperate, BaseDomain, 5210, KV_MessageControlUIOperate_FIELDS)

#pragma once
// The configured protocol, held as one ProtocolConfigParamItem in a child
// tagged "ProtocolConfigParam" like the record itself (a missing child keeps
// the item).

#include "ProtocolConfigParamItem.h"
#include "RecordDecl.h"

#define KV_ProtocolConfigParam_FIELDS(F) \
    F(ProtocolConfigParamItem, ProtocolConfigItem, kv::name("ProtocolConfigParam"))

KV_RECORD(ProtocolConfigParam, BaseDomain, 230, KV_ProtocolConfigParam_FIELDS)

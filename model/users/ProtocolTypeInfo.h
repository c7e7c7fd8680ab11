#pragma once
// A description of one protocol type: name, id (a text, kept as it stands),
// configuration type and switch ("Enable").

#include "RecordDecl.h"

#define KV_ProtocolTypeInfo_FIELDS(F) \
    F(std::string, ProtocolName)      \
    F(std::string, ProtocolId)        \
    F(int32_t, ConfigType)            \
    F(bool, Enable)

KV_RECORD(ProtocolTypeInfo, BaseDomain, 235, KV_ProtocolTypeInfo_FIELDS)

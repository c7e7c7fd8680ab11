#pragma once
// The protocol configured on a device: switch, protocol, name and the chosen
// version.

#include "RecordDecl.h"

#define KV_ProtocolConfigParamItem_FIELDS(F) \
    F(bool, EnableFlag)                      \
    F(std::string, Protocol)                 \
    F(std::string, ProtocolName)             \
    F(std::string, ProtocolVersion)

KV_RECORD(ProtocolConfigParamItem, BaseDomain, 231, KV_ProtocolConfigParamItem_FIELDS)

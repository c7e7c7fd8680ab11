#pragma once
// One available version of a protocol: the protocol file's name and the
// version.

#include "RecordDecl.h"

#define KV_ProtocolInfo_FIELDS(F)   \
    F(std::string, ProtocolFileName) \
    F(std::string, ProtocolVersion)

KV_RECORD(ProtocolInfo, BaseDomain, 232, KV_ProtocolInfo_FIELDS)

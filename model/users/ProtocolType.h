#pragma once
// One protocol that a device offers: switch, protocol, name, default version
// and the available versions (child "ProtocolInfoList"; a missing child
// empties it).

#include "ProtocolInfo.h"
#include "RecordDecl.h"

#define KV_ProtocolType_FIELDS(F)    \
    F(bool, EnableFlag)              \
    F(std::string, Protocol)         \
    F(std::string, ProtocolName)     \
    F(std::string, DefaultVersion)   \
    F(std::vector<ProtocolInfo>, ProtocolInfoList)

KV_RECORD(ProtocolType, BaseDomain, 234, KV_ProtocolType_FIELDS)

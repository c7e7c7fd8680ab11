#pragma once
// One PTZ control protocol that a device offers: its number and name.

#include "RecordDecl.h"

#define KV_PTZProtocol_FIELDS(F) \
    F(int32_t, ProtocolId)       \
    F(std::string, ProtocolName)

KV_RECORD(PTZProtocol, BaseDomain, 250, KV_PTZProtocol_FIELDS)

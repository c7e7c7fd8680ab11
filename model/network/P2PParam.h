#pragma once
// A device's P2P setting: whether it is supported and the device's identifier.
// Read strictly.

#include "RecordDecl.h"

#define KV_P2PParam_FIELDS(F) \
    F(bool, IsSupportP2P)     \
    F(std::string, UUID)

KV_RECORD(P2PParam, BaseDomain, 423, KV_P2PParam_FIELDS)

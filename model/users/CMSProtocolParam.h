#pragma once
// A registration protocol: name, version and software version.

#include "RecordDecl.h"

#define KV_CMSProtocolParam_FIELDS(F)     \
    F(std::string, ProtocolName)          \
    F(std::string, ProtocolVersion)       \
    F(std::string, ProtocolSoftwareVersion)

KV_RECORD(CMSProtocolParam, BaseDomain, 73, KV_CMSProtocolParam_FIELDS)

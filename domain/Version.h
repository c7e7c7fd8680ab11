#pragma once
// A device's hardware and software version texts.

#include "RecordDecl.h"

#define KV_Version_FIELDS(F)   \
    F(std::string, HardwareVer) \
    F(std::string, SoftwareVer)

KV_RECORD_BEGIN(Version, BaseDomain, 368, KV_Version_FIELDS)
    // Same type id and byte-equal texts.
    bool operator==(const Version& other) const;
KV_RECORD_END(Version)

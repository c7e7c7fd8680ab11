#pragma once
// Three numbered extra-configuration texts of the fixed-slot registration.

#include "RecordDecl.h"

#define KV_CMSExternConfigParam_FIELDS(F) \
    F(std::string, ExternConfig1)         \
    F(std::string, ExternConfig2)         \
    F(std::string, ExternConfig3)

KV_RECORD(CMSExternConfigParam, BaseDomain, 71, KV_CMSExternConfigParam_FIELDS)

#pragma once
// A module name paired with the identifier of a privilege of the module.

#include "RecordDecl.h"

#define KV_PrivilegeModule_FIELDS(F) \
    F(std::string, ModuleName)       \
    F(std::string, PrivilegeID)

KV_RECORD(PrivilegeModule, BaseDomain, 227, KV_PrivilegeModule_FIELDS)

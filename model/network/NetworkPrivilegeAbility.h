#pragma once
// Whether a device supports the network access privilege setting. Read
// strictly.

#include "RecordDecl.h"

#define KV_NetworkPrivilegeAbility_FIELDS(F) \
    F(bool, SupportFlag)

KV_RECORD(NetworkPrivilegeAbility, BaseDomain, 1914, KV_NetworkPrivilegeAbility_FIELDS)

#pragma once
// A password change of the system account: the account (child "SystemUser";
// a missing child keeps it) and its new password.

#include "RecordDecl.h"
#include "SystemUser.h"

#define KV_SystemUserParam_FIELDS(F) \
    F(SystemUser, SystemUser)        \
    F(std::string, NewPassword)

KV_RECORD(SystemUserParam, BaseDomain, 349, KV_SystemUserParam_FIELDS)

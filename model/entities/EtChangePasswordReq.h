#pragma once
// A password change: the old and the new password as the device expects
// them, in plain attribute text.

#include "RecordDecl.h"

#define KV_EtChangePasswordReq_FIELDS(F) \
    F(std::string, OldPassword)          \
    F(std::string, NewPassword)

KV_RECORD(EtChangePasswordReq, BaseDomain, 1063, KV_EtChangePasswordReq_FIELDS)

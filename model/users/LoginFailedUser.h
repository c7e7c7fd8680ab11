#pragma once
// An account that failed to log in: its name, the count of failed logins and
// a login time.

#include "RecordDecl.h"

#define KV_LoginFailedUser_FIELDS(F) \
    F(std::string, UserName)         \
    F(int32_t, LoginFailedCount)     \
    F(int32_t, LoginTime)

KV_RECORD(LoginFailedUser, BaseDomain, 167, KV_LoginFailedUser_FIELDS)

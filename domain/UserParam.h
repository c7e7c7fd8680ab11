#pragma once
// The login data of a session.

#include "RecordDecl.h"

#define KV_UserParam_FIELDS(F) \
    F(std::string, UserName)   \
    F(std::string, Password)   \
    F(std::string, Desc)

KV_RECORD(UserParam, BaseDomain, 367, KV_UserParam_FIELDS)

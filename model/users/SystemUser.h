#pragma once
// The device's system account: name and password (travels as the device
// sends it).

#include "RecordDecl.h"

#define KV_SystemUser_FIELDS(F) \
    F(std::string, UserName)    \
    F(std::string, Password)

KV_RECORD(SystemUser, BaseDomain, 348, KV_SystemUser_FIELDS)

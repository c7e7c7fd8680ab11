#pragma once
// A user item of the multicast network-configuration command.

#include "RecordDecl.h"

#define KV_User_FIELDS(F)   \
    F(std::string, SourceId) \
    F(std::string, IP)       \
    F(uint16_t, Port)        \
    F(std::string, UserName) \
    F(std::string, Password)

KV_RECORD(User, BaseDomain, 364, KV_User_FIELDS)

#pragma once
// One login session: its number (low 16 bits of the number read), the names
// of the privileges it holds (child "PrivilegesList" with one "Privileges"
// per entry; kept when the child or its items are missing), the login time
// ("%f" text) and the logged-in account (child "LoginUser", read as a
// PrivilegeUser with that record's messages; kept when missing).

#include "PrivilegeUser.h"
#include "RecordDecl.h"

#define KV_LoginSession_FIELDS(F)                                                        \
    F(uint16_t, SessionId)                                                               \
    F(std::vector<std::string>, Privileges, kv::name("PrivilegesList"),                  \
      kv::itemTag("Privileges"))                                                         \
    F(double, Time)                                                                      \
    F(PrivilegeUser, LoginUser)

KV_RECORD(LoginSession, BaseDomain, 170, KV_LoginSession_FIELDS)

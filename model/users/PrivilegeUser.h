#pragma once
// One user account: name, password, group, lock state, whether it may log in
// more than once at a time, description, and its privileges (child
// "PrivilegeList"). Missing attributes print "getProperty get <name> failed \n"
// ("PrivilegeUserXml::parseDomainXmlNode get LockTime failed \n" for the lock
// time) and read as empty, false or 0. A missing "PrivilegeList" prints
// "getConfigNode NODE_PRIVILEGE_LIST failed\n" and
// "parseDomainXmlNode objPrivilegeList failed\n" and empties the privileges.
// The password travels as the device sends it.

#include "Privilege.h"
#include "RecordDecl.h"

#define KV_PrivilegeUser_FIELDS(F)                                                     \
    F(std::string, UserName)                                                           \
    F(std::string, Password)                                                           \
    F(std::string, GroupName)                                                          \
    F(bool, LockFlag)                                                                  \
    F(int32_t, LockTime, kv::reportingNamed)                                           \
    F(bool, MultiLoginFlag)                                                            \
    F(std::string, Desc)                                                               \
    F(std::vector<Privilege>, PrivilegeList, kv::reportedList)

KV_RECORD(PrivilegeUser, BaseDomain, 228, KV_PrivilegeUser_FIELDS)

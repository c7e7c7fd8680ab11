#pragma once
// One group of accounts: name, description, the name of its superior group,
// and its privileges (child "PrivilegeList"). Missing attributes print
// "getProperty get <name> failed \n"; a missing "PrivilegeList" prints
// "getConfigNode NODE_PRIVILEGE_LIST failed\n" and
// "parseDomainXmlNode objPrivilegeList failed\n" and empties the privileges.

#include "Privilege.h"
#include "RecordDecl.h"

#define KV_PrivilegeGroup_FIELDS(F)  \
    F(std::string, GroupName)        \
    F(std::string, Desc)             \
    F(std::string, SupGroupName)     \
    F(std::vector<Privilege>, PrivilegeList, kv::reportedList)

KV_RECORD(PrivilegeGroup, BaseDomain, 226, KV_PrivilegeGroup_FIELDS)

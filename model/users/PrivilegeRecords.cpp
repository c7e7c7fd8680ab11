// User accounts and privileges: Privilege, PrivilegeGroup, PrivilegeModule
// and PrivilegeUser. All but the module report missing attributes.

#include "Privilege.h"
#include "PrivilegeGroup.h"
#include "PrivilegeModule.h"
#include "PrivilegeUser.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(Privilege, KV_Privilege_FIELDS, kv::reporting)
KV_RECORD_IMPL(PrivilegeGroup, KV_PrivilegeGroup_FIELDS, kv::reporting)
KV_RECORD_IMPL(PrivilegeModule, KV_PrivilegeModule_FIELDS)
KV_RECORD_IMPL(PrivilegeUser, KV_PrivilegeUser_FIELDS, kv::reporting)

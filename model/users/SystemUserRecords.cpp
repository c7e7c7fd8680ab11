// The system account, its password change and password levels: SystemUser,
// SystemUserParam and UserPasswordLevel.

#include "RecordImpl.h"
#include "SystemUser.h"
#include "SystemUserParam.h"
#include "UserPasswordLevel.h"

KV_RECORD_IMPL(SystemUser, KV_SystemUser_FIELDS)
KV_RECORD_IMPL(SystemUserParam, KV_SystemUserParam_FIELDS)
KV_RECORD_IMPL(UserPasswordLevel, KV_UserPasswordLevel_FIELDS)

// Login sessions and failed logins: LoginSession and LoginFailedUser.

#include "LoginFailedUser.h"
#include "LoginSession.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(LoginFailedUser, KV_LoginFailedUser_FIELDS)
KV_RECORD_IMPL(LoginSession, KV_LoginSession_FIELDS)

#pragma once
// The device's login and password policy: login and web modes, encrypted
// communication, account locking after failed logins and the password rules.
// PasswordLevel is 1 in a new record; like every attribute, it reads as 0
// when the element lacks it.

#include "RecordDecl.h"

#define KV_SecurityParam_FIELDS(F)           \
    F(int32_t, LoginMode)                    \
    F(int32_t, WebMode)                      \
    F(bool, CommunicationEncryptFlag)        \
    F(int32_t, AccountsLockTime)             \
    F(int32_t, AccountsUnlockTime)           \
    F(int32_t, MaxSeriesLoginErrorCount)     \
    F(bool, AccountsLockEnableFlag)          \
    F(int32_t, PasswordVerifyMode)           \
    F(int32_t, PasswordLeastLength)          \
    F(int32_t, PasswordLevel, kv::def(1))    \
    F(bool, ModifyPasswordFlag)

KV_RECORD(SecurityParam, BaseDomain, 311, KV_SecurityParam_FIELDS)

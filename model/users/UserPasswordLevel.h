#pragma once
// The level of a user's password; the one attribute bears the record's name.

#include "RecordDecl.h"

#define KV_UserPasswordLevel_FIELDS(F) F(int32_t, UserPasswordLevel)

KV_RECORD(UserPasswordLevel, BaseDomain, 424, KV_UserPasswordLevel_FIELDS)

#pragma once
// PPPoE dial-up: the switch and the account.

#include "RecordDecl.h"

#define KV_PPPoEParam_FIELDS(F)   \
    F(bool, PPPoEEnableFlag)      \
    F(std::string, PPPoEUserName) \
    F(std::string, PPPoEPassword)

KV_RECORD(PPPoEParam, BaseDomain, 224, KV_PPPoEParam_FIELDS)

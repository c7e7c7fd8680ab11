#pragma once
// The video parameters of all cameras of a device.

#include "RecordDecl.h"
#include "UserVideoParam.h"

#define KV_UserVideoConfig_FIELDS(F)                   \
    F(std::vector<UserVideoParam>, UserVideoParamList)

KV_RECORD(UserVideoConfig, BaseDomain, 1873, KV_UserVideoConfig_FIELDS)

#pragma once
// A user-defined parameter set: a type text and its items (child
// "ParamItemList" of "UserDefineParamItem" items, written also when empty; a
// missing one reads as none).

#include <vector>

#include "RecordDecl.h"
#include "UserDefineParamItem.h"

#define KV_UserDefineParam_FIELDS(F) \
    F(std::string, ParamType)        \
    F(std::vector<UserDefineParamItem>, ParamItemList)

KV_RECORD(UserDefineParam, BaseDomain, 365, KV_UserDefineParam_FIELDS)

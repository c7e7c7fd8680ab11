#pragma once
// One user-defined parameter: its type text and its value text.

#include "RecordDecl.h"

#define KV_UserDefineParamItem_FIELDS(F) \
    F(std::string, ParamItemType)        \
    F(std::string, ParamItemValue)

KV_RECORD(UserDefineParamItem, BaseDomain, 366, KV_UserDefineParamItem_FIELDS)

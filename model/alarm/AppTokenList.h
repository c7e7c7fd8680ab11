#pragma once
// The apps registered for alarm push, under a child "AppTokenList" of the
// record's own element (a missing child empties the list).

#include "AlarmPushParam.h"
#include "RecordDecl.h"

#define KV_AppTokenList_FIELDS(F) F(std::vector<AlarmPushParam>, AppTokenList)

KV_RECORD(AppTokenList, BaseDomain, 1921, KV_AppTokenList_FIELDS)

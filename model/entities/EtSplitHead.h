#pragma once
// The number of split windows.

#include "RecordDecl.h"

#define KV_EtSplitHead_FIELDS(F) \
    F(int32_t, SplitNum)

KV_RECORD(EtSplitHead, BaseDomain, 1025, KV_EtSplitHead_FIELDS)

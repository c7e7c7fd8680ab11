#pragma once
// The PTZ keeper: a status, the keeper type, the id within that type and the
// wait time before the keeper action.

#include "RecordDecl.h"

#define KV_PTZKeeper_FIELDS(F)   \
    F(int32_t, StatusId)         \
    F(int32_t, KeeperType)       \
    F(int32_t, KeeperIdFromType) \
    F(int32_t, WaitTime)

KV_RECORD(PTZKeeper, BaseDomain, 239, KV_PTZKeeper_FIELDS)

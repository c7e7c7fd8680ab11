#pragma once
// One node of the tree of camera groups: its id, name, the id of the group
// above it and its level. Links are carried as numbers, never looked up.

#include "RecordDecl.h"

#define KV_CameraGroup_FIELDS(F) \
    F(int32_t, GroupId)          \
    F(std::string, GroupName)    \
    F(int32_t, SupGroupId)       \
    F(int32_t, GroupLevel)

KV_RECORD(CameraGroup, BaseDomain, 61, KV_CameraGroup_FIELDS)

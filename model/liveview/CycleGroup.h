#pragma once
// A named cycle: its id, the number of pictures it shows and its interval.

#include "RecordDecl.h"

#define KV_CycleGroup_FIELDS(F)      \
    F(int32_t, GroupId)              \
    F(std::string, GroupName)        \
    F(int32_t, DisplayPictureNum)    \
    F(int32_t, CycleInterval)

KV_RECORD(CycleGroup, BaseDomain, 87, KV_CycleGroup_FIELDS)

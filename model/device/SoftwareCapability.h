#pragma once
// The limits of a device's software (logged-in users, previews, playbacks)
// and the numbers of the functions it supports (child "SupportFunctionList"
// of "SupportFunction" items; a missing or item-less list keeps the values).

#include <vector>

#include "RecordDecl.h"

#define KV_SoftwareCapability_FIELDS(F) \
    F(int32_t, LoginUserMaxNum)         \
    F(int32_t, PreviewMaxNum)           \
    F(int32_t, PlaybackMaxNum)          \
    F(std::vector<int32_t>, SupportFunctionList, kv::itemTag("SupportFunction"))

KV_RECORD(SoftwareCapability, BaseDomain, 5053, KV_SoftwareCapability_FIELDS)

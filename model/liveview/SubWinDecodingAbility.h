#pragma once
// What one group of sub-windows can decode: the largest resolution (child
// "MaxVideoResolution"; a missing one keeps the resolution) and the
// sub-window numbers ("SubWinList" of "SubWin" items; a missing list, or one
// without "SubWin" items, keeps the numbers, and an item without its
// attribute is skipped).

#include "RecordDecl.h"
#include "VideoResolution.h"

#define KV_SubWinDecodingAbility_FIELDS(F)         \
    F(VideoResolution, MaxVideoResolution)         \
    F(std::vector<int32_t>, SubWinList, kv::itemTag("SubWin"))

KV_RECORD(SubWinDecodingAbility, BaseDomain, 344, KV_SubWinDecodingAbility_FIELDS)

#pragma once
// A command to play back several channels at once, one item per channel
// (child "OperateRecordPlaybackList", written also when empty; a missing or
// unreadable list fails the read and keeps the items). Rate is a float.

#include "OperateRecordPlayback.h"
#include "RecordDecl.h"

#define KV_RecordChannelPlayback_FIELDS(F)                               \
    F(int32_t, CommandType)                                              \
    F(int32_t, DisplayId)                                                \
    F(float, Rate)                                                       \
    F(bool, SkipBlankSpaceFlag)                                          \
    F(int32_t, BeginTime, kv::messageName("nnBeginTime"))                \
    F(int32_t, EndTime, kv::messageName("nnEndTime"))                    \
    F(std::vector<OperateRecordPlayback>, OperateRecordPlaybackList,     \
      kv::failIfMissing, kv::propagateFailure)

KV_RECORD(RecordChannelPlayback, BaseDomain, 5305, KV_RecordChannelPlayback_FIELDS)

#pragma once
// All streams of one channel. Its two lists are kept as they were when their
// wrapper is missing or does not read.

#include "AVStreamParam.h"
#include "RecordDecl.h"
#include "SVCStreamParam.h"

#define KV_ChannelStreamParam_FIELDS(F)                                \
    F(int32_t, ChannelID)                                              \
    F(std::vector<AVStreamParam>, AVStreamParamVec, kv::keepingList)   \
    F(std::vector<SVCStreamParam>, SVCStreamParamVec, kv::keepingList)

KV_RECORD(ChannelStreamParam, BaseDomain, 5007, KV_ChannelStreamParam_FIELDS)

#pragma once
// A begin date, the channels concerned and a record channel type. The
// channels travel under "ChannelInfolist" (lower-case l), the device's own
// spelling; a "ChannelInfoList" child is not read.

#include <vector>

#include "ChannelInfo.h"
#include "RecordDecl.h"

#define KV_RecordChannelReq_FIELDS(F)              \
    F(std::string, BeginDate)                      \
    F(std::vector<ChannelInfo>, ChannelInfolist)   \
    F(int32_t, RecordChannelType)

KV_RECORD(RecordChannelReq, BaseDomain, 5043, KV_RecordChannelReq_FIELDS)

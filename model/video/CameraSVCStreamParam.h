#pragma once
// The derived streams of one camera. The list comes first: its wrapper is
// written and read before the channel id.

#include "RecordDecl.h"
#include "SVCStreamParam.h"

#define KV_CameraSVCStreamParam_FIELDS(F)              \
    F(std::vector<SVCStreamParam>, SVCStreamParamList) \
    F(int32_t, ChannelID)

KV_RECORD(CameraSVCStreamParam, BaseDomain, 420, KV_CameraSVCStreamParam_FIELDS)

#pragma once
// The video encoding ability of one channel: channel id, region-of-interest
// ability, base streams and derived stream abilities. Travels only inside the
// video ability.

#include "BaseStream.h"
#include "ROIAbility.h"
#include "RecordDecl.h"
#include "SVCStreamAbility.h"

#define KV_VideoAbilityParam_FIELDS(F)                     \
    F(int32_t, ChannelId)                                  \
    F(ROIAbility, ROIAbility)                              \
    F(std::vector<BaseStream>, BaseStreamList)             \
    F(std::vector<SVCStreamAbility>, SVCStreamAbilityList)

KV_RECORD(VideoAbilityParam, BaseDomain, 1874, KV_VideoAbilityParam_FIELDS)

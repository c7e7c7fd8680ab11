#pragma once
// How the recorder's camera detection runs: by broadcast, over IP ranges
// (child "DeviceSearchParamList", written also when empty; a missing one
// reads as no ranges) or both, and on which network card.

#include "DeviceSearchParam.h"
#include "RecordDecl.h"

#define KV_DeviceDetectSearchParam_FIELDS(F)                \
    F(bool, UseBroadcastDetectMode)                         \
    F(bool, UseIPRangesDetectMode)                          \
    F(std::vector<DeviceSearchParam>, DeviceSearchParamList) \
    F(std::string, NetworkCardName)

KV_RECORD(DeviceDetectSearchParam, BaseDomain, 5009, KV_DeviceDetectSearchParam_FIELDS)

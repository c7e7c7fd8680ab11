#pragma once
// The on-screen display of a whole device: the position type, the time-print
// setting and the items of every camera.

#include "OSDPrintTime.h"
#include "RecordDecl.h"
#include "VideoOSDInfo.h"

#define KV_DeviceOSDInfo_FIELDS(F)  \
    F(int32_t, PositionOSDType)     \
    F(OSDPrintTime, OSDPrintTime)   \
    F(std::vector<VideoOSDInfo>, VideoOSDInfoList)

KV_RECORD(DeviceOSDInfo, BaseDomain, 109, KV_DeviceOSDInfo_FIELDS)

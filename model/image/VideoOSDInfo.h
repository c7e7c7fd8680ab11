#pragma once
// The on-screen display items of one camera.

#include "OSDInfo.h"
#include "RecordDecl.h"

#define KV_VideoOSDInfo_FIELDS(F) \
    F(int32_t, CameraId)          \
    F(std::vector<OSDInfo>, OSDInfoList)

KV_RECORD(VideoOSDInfo, BaseDomain, 382, KV_VideoOSDInfo_FIELDS)

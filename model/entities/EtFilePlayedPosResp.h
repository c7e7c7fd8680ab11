#pragma once
// The reply with the played position: frames, percent and time played.

#include "RecordDecl.h"

#define KV_EtFilePlayedPosResp_FIELDS(F) \
    F(int32_t, PlayedFrames)             \
    F(int32_t, PlayedPercent)            \
    F(int32_t, PlayedTime)

KV_RECORD(EtFilePlayedPosResp, BaseDomain, 1087, KV_EtFilePlayedPosResp_FIELDS)

#pragma once
// A request for the PTZ data channel of a camera.

#include "RecordDecl.h"

#define KV_EtPTZChannelReq_FIELDS(F) \
    F(int32_t, CameraId)             \
    F(int32_t, DataChannelId)

KV_RECORD(EtPTZChannelReq, BaseDomain, 1008, KV_EtPTZChannelReq_FIELDS)

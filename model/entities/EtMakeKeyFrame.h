#pragma once
// A request for a key frame.

#include "RecordDecl.h"

#define KV_EtMakeKeyFrame_FIELDS(F) \
    F(int32_t, CameraId)            \
    F(int32_t, StreamId)            \
    F(int32_t, ConsumerId)

KV_RECORD(EtMakeKeyFrame, BaseDomain, 1002, KV_EtMakeKeyFrame_FIELDS)

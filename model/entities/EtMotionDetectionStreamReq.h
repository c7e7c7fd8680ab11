#pragma once
// A motion-detection stream request. Read strictly: a missing attribute
// prints its message and fails the read.

#include "RecordDecl.h"

#define KV_EtMotionDetectionStreamReq_FIELDS(F) \
    F(int32_t, CameraId)                        \
    F(int32_t, ConsumerId)

KV_RECORD(EtMotionDetectionStreamReq, BaseDomain, 1919, KV_EtMotionDetectionStreamReq_FIELDS)

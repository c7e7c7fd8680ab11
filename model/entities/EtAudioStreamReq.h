/*
 * Record 1061, which asks for an audio stream by camera, stream and consumer id.
 */
#pragma once
// An audio stream request.

#include "RecordDecl.h"

#define KV_EtAudioStreamReq_FIELDS(F) \
    F(int32_t, CameraId)              \
    F(int32_t, StreamId)              \
    F(int32_t, ConsumerId)

KV_RECORD(EtAudioStreamReq, BaseDomain, 1061, KV_EtAudioStreamReq_FIELDS)

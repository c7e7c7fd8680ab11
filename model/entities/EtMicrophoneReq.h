/*
 * Declares a record of four ints. StreamEntityRecords.cpp passes this same field list to
 * KV_RECORD_IMPL to define it.
 */
#pragma once
// A microphone stream request.

#include "RecordDecl.h"

#define KV_EtMicrophoneReq_FIELDS(F) \
    F(int32_t, CameraId)             \
    F(int32_t, EncodeType)           \
    F(int32_t, StreamFormat)         \
    F(int32_t, DataChannelId)

KV_RECORD(EtMicrophoneReq, BaseDomain, 1004, KV_EtMicrophoneReq_FIELDS)

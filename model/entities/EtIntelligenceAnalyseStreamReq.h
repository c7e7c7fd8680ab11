/*
 * Declares a record of four ints. StreamEntityRecords.cpp passes this same field list to
 * KV_RECORD_IMPL, which defines the record.
 */
#pragma once
// A stream request of the intelligent analysis.

#include "RecordDecl.h"

#define KV_EtIntelligenceAnalyseStreamReq_FIELDS(F) \
    F(int32_t, CameraId)                            \
    F(int32_t, StreamId)                            \
    F(int32_t, ConsumerId)                          \
    F(int32_t, Type)

KV_RECORD(EtIntelligenceAnalyseStreamReq, BaseDomain, 1093, KV_EtIntelligenceAnalyseStreamReq_FIELDS)

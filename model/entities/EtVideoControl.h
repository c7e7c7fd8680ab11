/*
 * Declares a record of three ints. StreamEntityRecords.cpp passes this same field list to
 * KV_RECORD_IMPL.
 */
#pragma once
// Video control ("ControllType" as spelt).

#include "RecordDecl.h"

#define KV_EtVideoControl_FIELDS(F) \
    F(int32_t, ControllType)        \
    F(int32_t, ConsumerId)          \
    F(int32_t, TransferMode)

KV_RECORD(EtVideoControl, BaseDomain, 1128, KV_EtVideoControl_FIELDS)

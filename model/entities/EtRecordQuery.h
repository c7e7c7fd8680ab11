#pragma once
// A recording query: a channel, a time range and the record type.

#include "RecordDecl.h"

#define KV_EtRecordQuery_FIELDS(F) \
    F(int32_t, ChannelId)          \
    F(int32_t, BeginTime)          \
    F(int32_t, EndTime)            \
    F(int32_t, RecordType)

KV_RECORD(EtRecordQuery, BaseDomain, 809, KV_EtRecordQuery_FIELDS)

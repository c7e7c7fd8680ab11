#pragma once
// A query for recordings: the shared criteria as the child "QueryInfo", with a
// channel, device and device address of its own beside them. The two sets
// are independent; each is written and read on its own.

#include "QueryInfo.h"
#include "RecordDecl.h"

#define KV_RecordQueryInfo_FIELDS(F)      \
    F(QueryInfo, QueryInfo)               \
    F(int32_t, ChannelId)                 \
    F(std::string, DeviceId)              \
    F(std::string, DeviceIp)              \
    F(int32_t, RecordSegmentInterval)     \
    F(bool, LockFlag)                     \
    F(int32_t, RecordQueryTimePrecision)  \
    F(int32_t, Type)

KV_RECORD(RecordQueryInfo, BaseDomain, 1119, KV_RecordQueryInfo_FIELDS)

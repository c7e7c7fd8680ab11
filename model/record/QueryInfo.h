#pragma once
// The common criteria of the record, snapshot, alarm and log queries: device,
// channel, time range, type codes and precision. The time range travels as
// the children "BeginTime" and "EndTime"; a missing child leaves its time as
// it was.

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_QueryInfo_FIELDS(F)          \
    F(int32_t, RecordMode)              \
    F(std::string, DeviceId)            \
    F(int32_t, ChannelId)               \
    F(int32_t, SelectMode)              \
    F(TimeStruct, BeginTime)            \
    F(TimeStruct, EndTime)              \
    F(int32_t, MajorType)               \
    F(int32_t, MinorType)               \
    F(int32_t, Precision)               \
    F(int32_t, RecordSegmentInterval)

KV_RECORD(QueryInfo, BaseDomain, 1111, KV_QueryInfo_FIELDS)

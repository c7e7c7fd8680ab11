#pragma once
// Device, channel and the begin and end of its recordings, each as a number
// and as a calendar time.

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_RecordSummaryInfo_FIELDS(F)     \
    F(std::string, DeviceId)               \
    F(std::string, DeviceIp)               \
    F(int32_t, ChannelId)                  \
    F(int32_t, RecordBeginTime)            \
    F(int32_t, RecordEndTime)              \
    F(TimeStruct, RecordBeginTimeStruct)   \
    F(TimeStruct, RecordEndTimeStruct)

KV_RECORD(RecordSummaryInfo, BaseDomain, 286, KV_RecordSummaryInfo_FIELDS)

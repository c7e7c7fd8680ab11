#pragma once
// One recording of a channel: begin and end, each as a number and as a
// calendar time, and the locked-file and alarm flags. Also the child
// "RecordInfo" of the manual recording policy and of the record-open request.

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_RecordInfo_FIELDS(F)            \
    F(std::string, DeviceId)               \
    F(std::string, DeviceIp)               \
    F(int32_t, ChannelId)                  \
    F(int32_t, RecordBeginTime)            \
    F(TimeStruct, RecordBeginTimeStruct)   \
    F(int32_t, RecordEndTime)              \
    F(TimeStruct, RecordEndTimeStruct)     \
    F(bool, LockFile)                      \
    F(bool, Alarm)

KV_RECORD(RecordInfo, BaseDomain, 276, KV_RecordInfo_FIELDS)

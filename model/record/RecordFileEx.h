#pragma once
// A short description of one record file: device, camera, the begin time as a
// number and as a calendar time, the file's name and the directory that
// holds it.

#include "RecordDecl.h"
#include "RecordDirInfo.h"
#include "TimeStruct.h"

#define KV_RecordFileEx_FIELDS(F)             \
    F(std::string, DeviceId)                  \
    F(std::string, DeviceIp)                  \
    F(int32_t, CameraId)                      \
    F(int32_t, RecordFileBeginTime)           \
    F(TimeStruct, StructRecordFileBeginTime)  \
    F(std::string, RecordFileName)            \
    F(RecordDirInfo, RecordDirInfo)

KV_RECORD(RecordFileEx, BaseDomain, 274, KV_RecordFileEx_FIELDS)

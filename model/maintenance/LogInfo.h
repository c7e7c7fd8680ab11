#pragma once
// One log entry. Its time travels as the child "LogTime", written between
// MinorType and LogData; a missing child leaves the time as it was.

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_LogInfo_FIELDS(F)      \
    F(std::string, DeviceId)      \
    F(std::string, DeviceIp)      \
    F(int32_t, CameraId)          \
    F(std::string, UserName)      \
    F(int32_t, MajorType)         \
    F(int32_t, MinorType)         \
    F(TimeStruct, LogTime)        \
    F(std::string, LogData)       \
    F(std::string, OldParamInfo)  \
    F(std::string, NewParamInfo)

KV_RECORD(LogInfo, BaseDomain, 168, KV_LogInfo_FIELDS)

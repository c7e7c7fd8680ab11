#pragma once
// The criteria of a log request; start and end time travel as the children
// "StartTime" and "EndTime" (a missing child leaves its time as it was).

#include "RecordDecl.h"
#include "TimeStruct.h"

#define KV_LogRequestParam_FIELDS(F) \
    F(std::string, DeviceId)         \
    F(std::string, DeviceIp)         \
    F(int32_t, CameraId)             \
    F(std::string, UserName)         \
    F(int32_t, SelectMode)           \
    F(int32_t, MajorType)            \
    F(int32_t, MinorType)            \
    F(TimeStruct, StartTime)         \
    F(TimeStruct, EndTime)

KV_RECORD(LogRequestParam, BaseDomain, 171, KV_LogRequestParam_FIELDS)

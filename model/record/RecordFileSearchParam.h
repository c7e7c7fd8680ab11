#pragma once
// A search for record files: device, camera, file name, time range and type
// codes.

#include "RecordDecl.h"

#define KV_RecordFileSearchParam_FIELDS(F) \
    F(std::string, DeviceId)               \
    F(std::string, DeviceName)             \
    F(int32_t, CameraId)                   \
    F(std::string, CameraName)             \
    F(std::string, DeviceIp)               \
    F(std::string, RecordFileName)         \
    F(int32_t, StartTime)                  \
    F(int32_t, EndTime)                    \
    F(int32_t, RecordType)                 \
    F(int32_t, AlarmId)                    \
    F(int32_t, AlarmType)                  \
    F(int32_t, ImageFormatId)

KV_RECORD(RecordFileSearchParam, BaseDomain, 275, KV_RecordFileSearchParam_FIELDS)

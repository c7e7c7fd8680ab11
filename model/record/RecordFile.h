#pragma once
// One record file of a camera: device and camera, the file's name, its
// recording time and kind, the alarm that goes with it, and its length in
// bytes and in time.

#include "RecordDecl.h"

#define KV_RecordFile_FIELDS(F)     \
    F(int32_t, Id)                  \
    F(std::string, DeviceId)        \
    F(std::string, DeviceName)      \
    F(int32_t, CameraId)            \
    F(std::string, CameraName)      \
    F(std::string, DeviceIp)        \
    F(std::string, RecordFileName)  \
    F(int32_t, RecordTime)          \
    F(int32_t, RecordType)          \
    F(int32_t, AlarmId)             \
    F(int32_t, AlarmType)           \
    F(int32_t, FileByteLength)      \
    F(int32_t, FileTimeLength)      \
    F(int32_t, ImageFormatId)

KV_RECORD(RecordFile, BaseDomain, 273, KV_RecordFile_FIELDS)

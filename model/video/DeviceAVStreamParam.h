#pragma once
// The streams of a device: the device id and its stream parameters.

#include "AVStreamParam.h"
#include "RecordDecl.h"

#define KV_DeviceAVStreamParam_FIELDS(F)             \
    F(std::string, DeviceId)                         \
    F(std::vector<AVStreamParam>, AVStreamParamList)

KV_RECORD(DeviceAVStreamParam, BaseDomain, 99, KV_DeviceAVStreamParam_FIELDS)

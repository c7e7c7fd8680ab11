#pragma once
// A device's IP address (attribute "DeviceIp", not "DeviceIP") and bar code.

#include "RecordDecl.h"

#define KV_DeviceProductInfo_FIELDS(F) \
    F(std::string, DeviceIp)           \
    F(std::string, DeviceBarCode)

KV_RECORD(DeviceProductInfo, BaseDomain, 112, KV_DeviceProductInfo_FIELDS)

#pragma once
// A name and a port number for RS232.

#include "RecordDecl.h"

#define KV_RS232DeviceInfo_FIELDS(F) \
    F(std::string, Name)             \
    F(int32_t, ComId)

KV_RECORD(RS232DeviceInfo, BaseDomain, 296, KV_RS232DeviceInfo_FIELDS)

#pragma once
// A name and a port number for RS485 (the shape of RS232DeviceInfo, a type of
// its own).

#include "RecordDecl.h"

#define KV_RS485DeviceInfo_FIELDS(F) \
    F(std::string, Name)             \
    F(int32_t, ComId)

KV_RECORD(RS485DeviceInfo, BaseDomain, 299, KV_RS485DeviceInfo_FIELDS)

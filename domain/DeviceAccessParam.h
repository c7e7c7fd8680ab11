#pragma once
// The address and the four service ports through which a device is reached.

#include "RecordDecl.h"

#define KV_DeviceAccessParam_FIELDS(F) \
    F(std::string, LocalIp)            \
    F(uint16_t, ControlPort)           \
    F(uint16_t, VideoTransferPort)     \
    F(uint16_t, AudioTransferPort)     \
    F(uint16_t, HttpPort)

KV_RECORD(DeviceAccessParam, BaseDomain, 98, KV_DeviceAccessParam_FIELDS)

#pragma once
// The port numbers of a device's services, each an unsigned 16-bit value.

#include "RecordDecl.h"

#define KV_DevicePort_FIELDS(F) \
    F(std::string, DeviceId)    \
    F(uint16_t, ControlPort)    \
    F(uint16_t, TCPAVPort)      \
    F(uint16_t, RTSPPort)       \
    F(uint16_t, RTPPort)        \
    F(uint16_t, RTCPPort)       \
    F(uint16_t, RegisterPort)   \
    F(uint16_t, HttpPort)       \
    F(uint16_t, ReservePort1)   \
    F(uint16_t, ReservePort2)   \
    F(uint16_t, ReservePort3)   \
    F(uint16_t, ReservePort4)

KV_RECORD(DevicePort, BaseDomain, 111, KV_DevicePort_FIELDS)

#pragma once
// How to reach and log in to a video device: id, name, type, address (IP,
// port, IP version), login as "UserID" and "Password", and the port mappings
// of a router in front of it. Ports keep the low 16 bits read.

#include "RecordDecl.h"

#define KV_VideoDeviceAccessParam_FIELDS(F) \
    F(std::string, DeviceID)                \
    F(std::string, DeviceName)              \
    F(int32_t, DeviceType)                  \
    F(std::string, DeviceIP)                \
    F(uint16_t, DevicePort)                 \
    F(int32_t, IPProtoVer)                  \
    F(std::string, UserID)                  \
    F(std::string, Password)                \
    F(bool, RouterMappingEnableFlag)        \
    F(std::string, RouterAddr)              \
    F(uint16_t, RouterMappingControlPort)   \
    F(uint16_t, RouterMappingTCPAVPort)     \
    F(uint16_t, RouterMappingRTSPPort)      \
    F(uint16_t, RouterMappingRTPPort)       \
    F(uint16_t, RouterMappingRTCPPort)

KV_RECORD(VideoDeviceAccessParam, BaseDomain, 372, KV_VideoDeviceAccessParam_FIELDS)

#pragma once
// The target of a device session: the device's address, an optional router
// mapping, and the credentials to log in with. Written with the child element
// "DeviceAddr" first, then the attributes.

#include "InetAddr.h"
#include "RecordDecl.h"

#define KV_DeviceInfoEx_FIELDS(F)             \
    F(InetAddr, DeviceAddr)                   \
    F(std::string, UserID)                    \
    F(std::string, Password)                  \
    F(std::string, DeviceID)                  \
    F(std::string, DeviceName)                \
    F(int32_t, DeviceType)                    \
    F(bool, RouterMappingEnableFlag)          \
    F(std::string, RouterAddr)                \
    F(uint16_t, RouterMappingControlPort)     \
    F(uint16_t, RouterMappingTCPAVPort)       \
    F(uint16_t, RouterMappingRTSPPort)        \
    F(uint16_t, RouterMappingRTPPort)         \
    F(uint16_t, RouterMappingRTCPPort)

KV_RECORD_BEGIN(DeviceInfoEx, BaseDomain, 106, KV_DeviceInfoEx_FIELDS)
    // The address a session connects to: the router's address and mapped
    // control port when the router mapping is on, else the device's own
    // address and port. The IP version is the one the address resolution
    // found (the device address's version when nothing resolved; the IP text
    // is then empty).
    InetAddr getConnectAddr() const;
KV_RECORD_END(DeviceInfoEx)

#pragma once
// A device to log in to: its address (child "DeviceAddr"), the user name and
// password, and the device's id, name and type. The same six values, under
// the same names, as the first six of the session target DeviceInfoEx; the
// two are separate types. The name and type are plain values here, not the
// DeviceName and DeviceType records.

#include "InetAddr.h"
#include "RecordDecl.h"

#define KV_DeviceInfo_FIELDS(F) \
    F(InetAddr, DeviceAddr)     \
    F(std::string, UserID)      \
    F(std::string, Password)    \
    F(std::string, DeviceID)    \
    F(std::string, DeviceName)  \
    F(int32_t, DeviceType)

KV_RECORD(DeviceInfo, BaseDomain, 105, KV_DeviceInfo_FIELDS)

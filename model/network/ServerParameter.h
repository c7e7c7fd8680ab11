#pragma once
// A device's identity and server settings, with the ports of its services as
// the child "DevicePort" (a missing child keeps the ports held).

#include "RecordDecl.h"
#include "DevicePort.h"

#define KV_ServerParameter_FIELDS(F) \
    F(std::string, DeviceId)         \
    F(std::string, DeviceName)       \
    F(int32_t, Version)              \
    F(uint16_t, ClientBroadcastPort) \
    F(uint16_t, WebServicePort)      \
    F(uint16_t, AlarmCenterPort)     \
    F(int32_t, WorkingModeID)        \
    F(int32_t, LanguageID)           \
    F(bool, NTPStartFlag)            \
    F(DevicePort, DevicePort)

KV_RECORD(ServerParameter, BaseDomain, 314, KV_ServerParameter_FIELDS)

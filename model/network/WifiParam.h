#pragma once
// The Wi-Fi settings of a device: the switch, the network's SSID and password,
// and a dynamic or a static address of the Wi-Fi interface.

#include "RecordDecl.h"

#define KV_WifiParam_FIELDS(F) \
    F(bool, EnableFlag)        \
    F(std::string, SSID)       \
    F(std::string, Password)   \
    F(bool, UseDynamicIPFlag)  \
    F(std::string, StaticIP)   \
    F(std::string, SubnetMask) \
    F(std::string, Gateway)    \
    F(std::string, DNS)

KV_RECORD(WifiParam, BaseDomain, 398, KV_WifiParam_FIELDS)

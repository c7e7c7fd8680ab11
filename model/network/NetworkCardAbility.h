#pragma once
// What one network interface can do. Its first three attributes are spelled
// with a capital W inside ("NetWorkCardId"), as the devices send them.

#include "RecordDecl.h"

#define KV_NetworkCardAbility_FIELDS(F) \
    F(int32_t, NetWorkCardId)           \
    F(int32_t, NetWorkCardType)         \
    F(std::string, NetWorkCardName)     \
    F(std::string, Description)         \
    F(bool, SupportAlarm)               \
    F(bool, SupportIPConfigFlag)        \
    F(bool, SupportDHCPServerFlag)      \
    F(bool, SupportDHCPClientFlag)      \
    F(bool, SupportDNSConfigFlag)       \
    F(bool, SupportPOEConfigFlag)

KV_RECORD(NetworkCardAbility, BaseDomain, 202, KV_NetworkCardAbility_FIELDS)

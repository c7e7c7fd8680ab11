#pragma once
// A device found by a search: MAC address, id, name, IP and port, number of
// cameras, protocol and device type, and the network card on the route to it
// (attribute "RouteNetWorkCardName"). The texts are fixed-size fields of at
// most 20, 128, 32, 48 and 32 characters: a setter refuses a longer or null
// text (false, field unchanged), and so a longer text read keeps the old one,
// while a missing attribute empties the field.

#include "RecordDecl.h"

#define KV_SearchDeviceInfoEx_FIELDS(F)        \
    F(kv::FixedText<21>, MACAddress)           \
    F(kv::FixedText<129>, DeviceId)            \
    F(kv::FixedText<33>, DeviceName)           \
    F(kv::FixedText<49>, DeviceIP)             \
    F(uint16_t, DevicePort)                    \
    F(uint16_t, CameraNum)                     \
    F(int32_t, ProtocolType)                   \
    F(int32_t, DeviceType)                     \
    F(kv::FixedText<33>, RouteNetWorkCardName)

KV_RECORD(SearchDeviceInfoEx, BaseDomain, 5018, KV_SearchDeviceInfoEx_FIELDS)
